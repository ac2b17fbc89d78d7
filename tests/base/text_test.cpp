/*
 * Pins down how text is made fit for use and for display: UTF-8 repair and trimming, the escapes
 * in log lines, and the rendering of values by `debug_text`. The log test captures standard error
 * and compares whole lines, the others compare returned values. The types declared for the last
 * test differ in whether Boost describes them, which decides whether field names are printed.
 */
#include "base/text.hpp"

#include <boost/describe.hpp>
#include <gtest/gtest.h>

#include "base/debug_text.hpp"
#include "base/log.hpp"
#include "base/shared.hpp"

namespace base {
namespace {

TEST(Text, ReplacesEveryInvalidSequenceAndNothingElse) {
  // The number of marks depends on how much of a valid character was there. `\xE2\x99` begins a
  // three-byte character and gives one mark, while no two neighbours in `\xED\xA0\x80` could begin
  // one, so each byte gets its own.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"aя♪🎵", "aя♪🎵"},
      {"a\xFFz", "a�z"},
      {"cut \xE2\x99", "cut �"},
      {"\xE2\x99z", "�z"},
      {"\xC0\xAF", "��"},            // overlong
      {"\xED\xA0\x80", "���"},       // a surrogate
      {"\xF4\x90\x80\x80", "����"},  // past U+10FFFF
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(valid_utf8(text), valid);
}

TEST(Text, WorksOnCharactersRatherThanBytes) {
  EXPECT_EQ(first_characters("Моя волна", 3), "Моя");
  EXPECT_EQ(first_characters("ab", 3), "ab");
  EXPECT_EQ(trim("\u00A0\t да нет\u3000\n"), "да нет");
  EXPECT_EQ(trim(" \n"), "");
  EXPECT_EQ(trim_end("\u00A0да нет\u3000\n"), "\u00A0да нет");
  EXPECT_EQ(trim_end(" \n"), "");
  EXPECT_EQ(ascii_upper("flac-я{"), "FLAC-я{");
  EXPECT_EQ(to_upper(U'ё'), U'Ё');
  EXPECT_TRUE(is_letter_or_digit(U'ж'));
  EXPECT_FALSE(is_letter_or_digit(U'«'));
}

// A title or an error text from the service could otherwise command the terminal or forge a line.
TEST(Log, ShowsEachControlCharacterAsAnEscape) {
  testing::internal::CaptureStderr();
  // The literal is split after `\x9B` because a hex escape takes in every hex digit that follows,
  // here the `2`.
  log("cover {}: {}", "a\x1b]0;title\x07",
      "b\r\nforged\x7F\xC2\x9B"
      "2J\tя\xFF");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "cover a\\u{1b}]0;title\\u{7}: b\\r\\nforged\\u{7f}\\u{9b}2J\\tя\uFFFD\n");
}

BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Sad)

struct Song {
  // Printed in place of the type's own name.
  static constexpr auto debug_name = "Track";
  std::string title;
  std::optional<int> year;
  std::vector<Mood> moods;
  std::string not_described;
};
// `not_described` is left out of this list, which keeps its value out of the text.
BOOST_DESCRIBE_STRUCT(Song, (), (title, year, moods))

struct Stop {};
// Has no description, so its fields are printed by position in parentheses.
struct Fetched {
  std::optional<bool> flag;
  Result<SharedBytes> bytes;
  std::variant<Stop, int> next;
};

TEST(DebugText, FollowsTheDeclaration) {
  EXPECT_EQ(debug_text(Song{"a \"b\"\n\x1b", 1999, {Mood::Calm, Mood::Sad}, "secret"}),
            R"(Track { title: "a \"b\"\n\u{1b}", year: Some(1999), moods: [Calm, Sad] })");
  EXPECT_EQ(debug_text(Fetched{{}, SharedBytes("audio"), Stop{}}),
            "Fetched(None, Ok(<5 bytes>), Stop)");
  EXPECT_EQ(debug_text(Fetched{true, fail("gone"), 2}), R"(Fetched(Some(true), Err("gone"), 2))");
}

}  // namespace
}  // namespace base
