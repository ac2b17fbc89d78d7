/*
 * Decoding rests on `take_character`, which shortens a view from the front, and encoding on
 * `to_utf8`; most other functions loop over these two until the view is empty. Each decoding step
 * removes at least one byte, so such loops end on malformed input too. Letter classes and case
 * come from the C library with a locale object of their own, while the ASCII case functions work
 * on single bytes.
 */
#include "base/text.hpp"

#include <algorithm>
#include <clocale>
#include <cwctype>

#include <fmt/core.h>

namespace base {
namespace {

// Unicode's character classes, whatever locale the process runs in.
locale_t unicode_locale() {
  // Made once, at the first use, and kept for the life of the process. The process's own locale is
  // not changed.
  static const locale_t locale = [] {
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return utf8 ? utf8 : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  return locale;
}

bool is_white_space(char32_t c) {
  return (c >= U'\t' && c <= U'\r') || (c >= 0x2000 && c <= 0x200A) ||
         std::u32string_view(U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000").find(c) !=
             std::u32string_view::npos;
}

std::string with_letters_moved(std::string_view text, char from_a, char to_a) {
  std::string moved(text);
  for (char& c : moved) {
    // Moves a letter by its place in the alphabet: 'Q' is 16 past 'A' and becomes 'q', 16 past
    // 'a'. Bytes of longer UTF-8 characters lie outside both ranges and stay as they are.
    if (c >= from_a && c <= from_a + ('z' - 'a')) c = static_cast<char>(c - from_a + to_a);
  }
  return moved;
}

}  // namespace

char32_t take_character(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms, and
  // leads above 0xF4 would pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return replacement_character;

  const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The second byte's range shuts out overlong forms, surrogates and values past U+10FFFF.
  unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  // The mask keeps the lead's payload: five, four or three bits for one, two or three following
  // bytes. For E2 82 AC that is 2, then 0x82, then 0x20AC.
  char32_t character = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i, low = 0x80, high = 0xBF) {
    if (text.empty()) return replacement_character;
    const auto byte = static_cast<unsigned char>(text.front());
    // The unfit byte stays in the text and starts the next character, so E2 41 reads as U+FFFD and
    // then 'A'.
    if (byte < low || byte > high) return replacement_character;
    character = character << 6 | (byte & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

std::u32string characters(std::string_view text) {
  std::u32string all;
  while (!text.empty()) all += take_character(text);
  return all;
}

std::string to_utf8(char32_t character) {
  if (character < 0x80) return {static_cast<char>(character)};
  const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  // The shift leaves the lead's marker bits in the low byte, which the cast keeps. For U+20AC two
  // bytes follow: 0xFF80 >> 2 ends in E0, and 0x20AC >> 12 adds 2, giving E2.
  std::string bytes{static_cast<char>(0xFF80 >> following | character >> 6 * following)};
  for (int i = following - 1; i >= 0; --i) {
    bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return bytes;
}

std::optional<std::string> control_escape(char32_t character) {
  switch (character) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
  }
  if (character >= 0x20 && (character < 0x7F || character >= 0xA0)) return std::nullopt;
  return fmt::format("\\u{{{:x}}}", unsigned{character});
}

std::string valid_utf8(std::string_view text) {
  std::string valid;
  while (!text.empty()) valid += to_utf8(take_character(text));
  return valid;
}

std::string_view first_characters(std::string_view text, std::size_t count) {
  std::string_view rest = text;
  // The characters are dropped; only the length of the rest matters, so the cut falls between
  // characters. An invalid sequence counts as one.
  for (; count > 0 && !rest.empty(); --count) take_character(rest);
  return text.substr(0, text.size() - rest.size());
}

std::string_view trim(std::string_view text) {
  // Starting at the far end makes a text of white space alone come out empty. In " a b " the 'a'
  // sets begin to 1 and the 'b' moves end to 4, which keeps the inner space.
  std::size_t begin = text.size();
  std::size_t end = text.size();
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t at = text.size() - rest.size();
    if (is_white_space(take_character(rest))) continue;
    begin = std::min(begin, at);
    end = text.size() - rest.size();
  }
  return text.substr(begin, end - begin);
}

std::string_view trim_end(std::string_view text) {
  const auto kept = trim(text);
  // For white space alone, `trim` returns an empty view at the far end, and the sum below would
  // then keep the whole text.
  if (kept.empty()) return text.substr(0, 0);
  return text.substr(0, kept.data() - text.data() + kept.size());
}

std::string ascii_lower(std::string_view text) {
  return with_letters_moved(text, 'A', 'a');
}

std::string ascii_upper(std::string_view text) {
  return with_letters_moved(text, 'a', 'A');
}

bool is_letter_or_digit(char32_t character) {
  return iswalnum_l(character, unicode_locale()) != 0;
}

char32_t to_upper(char32_t character) {
  // One character maps to one, so a letter such as U+00DF, whose upper case takes two, is not
  // expanded.
  return towupper_l(character, unicode_locale());
}

std::string lower_case(std::string_view text) {
  std::string lower;
  while (!text.empty()) lower += to_utf8(towlower_l(take_character(text), unicode_locale()));
  return lower;
}

}  // namespace base
