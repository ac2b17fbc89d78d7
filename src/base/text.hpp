// UTF-8 text. Every function takes invalid bytes too, and reads them as U+FFFD.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace base {

inline constexpr char32_t replacement_character = U'\uFFFD';

// Removes the first character from a text that is not empty, and returns it.
char32_t take_character(std::string_view& text);

std::u32string characters(std::string_view text);
std::string to_utf8(char32_t character);

// The text with U+FFFD in place of every invalid sequence.
std::string valid_utf8(std::string_view text);

std::string_view first_characters(std::string_view text, std::size_t count);

// How diagnostics show a control character (C0, DEL or C1): `\n`, `\r`, `\t` or `\u{1b}`, so that
// a text from outside cannot move the cursor, retitle the terminal or start a line of its own.
// None for any other character.
std::optional<std::string> control_escape(char32_t character);

// The text without the Unicode white space at its ends.
std::string_view trim(std::string_view text);
// The same, at the end only.
std::string_view trim_end(std::string_view text);

std::string ascii_lower(std::string_view text);
std::string ascii_upper(std::string_view text);

bool is_letter_or_digit(char32_t character);
char32_t to_upper(char32_t character);
std::string lower_case(std::string_view text);

inline bool contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

}  // namespace base
