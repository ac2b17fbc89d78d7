/*
 * Turns the raw text of lyrics into display lines, with times where the text has them. Both
 * parsers start from the same split into trimmed lines. The LRC one then takes the stamps off the
 * front of each line and gives every kept stamp its own copy of the words. Other leading tags are
 * read just for an offset, which holds for the whole text wherever it stands. If no timed line has
 * words, the untimed lines are given instead.
 */
#include "ym_api/lrc.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "base/number.hpp"
#include "base/text.hpp"

namespace ym_api {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// Each stamp copies its line, so without a limit a small text could claim gigabytes.
constexpr std::size_t max_stamps_per_line = 64;

// Trimmed, and valid UTF-8.
std::vector<std::string> split_lines(std::string_view text) {
  // Left in place, the mark would stand before the bracket of a first stamp and hide it from
  // leading_tag.
  if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
  std::vector<std::string> lines;
  while (!text.empty()) {
    const auto line = text.substr(0, text.find_first_of("\r\n"));
    lines.push_back(base::valid_utf8(base::trim(line)));
    // Uses the length before trimming, so the text moves on by what was really read.
    text.remove_prefix(line.size());
    // A carriage return, a line feed or the pair ends one line, so "a\r\n\r\nb" gives "a", an
    // empty line and "b".
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return lines;
}

// What stands between square brackets, parted at its first colon.
struct Tag {
  // The three parts are views into the line given to leading_tag and must not outlive its text.
  std::string_view name;
  std::string_view value;
  std::string_view rest;  // of the line
};

std::optional<Tag> leading_tag(std::string_view line) {
  if (!line.starts_with('[')) return std::nullopt;
  const auto close = line.find(']');
  // Looks for the colon before the bracket only, so "[a] b:c" is not a tag.
  const auto colon = line.substr(0, close).find(':');
  if (close == line.npos || colon == line.npos) return std::nullopt;
  auto rest = line.substr(close + 1);
  // When just blanks follow, the search gives npos; the minimum brings that down to the length, as
  // remove_prefix must not go past the end.
  rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
  // In "[01:02.5] Hi" the colon is at 3 and the bracket at 8, which gives "01", "02.5" and "Hi".
  return Tag{line.substr(1, colon - 1), line.substr(colon + 1, close - colon - 1), rest};
}

// Reads minutes from the name and seconds from the value: "01" and "02.5" give 60000 + 2000 + 500
// = 62500 milliseconds. A tag with other text there gives none.
std::optional<Duration> time_stamp(const Tag& tag) {
  constexpr std::size_t fraction_digits = 3;
  const auto point = tag.value.find('.');
  std::string fraction(point == tag.value.npos ? "" : tag.value.substr(point + 1));
  // Pads or cuts to milliseconds: "5" becomes "500", "1234" becomes "123", and no fraction "000".
  fraction.resize(fraction_digits, '0');

  const auto minutes = base::parse_integer<std::uint32_t>(tag.name);
  const auto seconds = base::parse_integer<std::uint32_t>(tag.value.substr(0, point));
  const auto milliseconds = base::parse_integer<std::uint32_t>(fraction);
  if (!minutes || !seconds || !milliseconds) return std::nullopt;
  return std::chrono::minutes(*minutes) + std::chrono::seconds(*seconds) + Duration(*milliseconds);
}

std::optional<Duration> time_offset(const Tag& tag) {
  if (base::ascii_lower(tag.name) != "offset") return std::nullopt;
  // Signed, unlike the parts of a stamp, because an offset may go either way.
  const auto milliseconds = base::parse_integer<std::int32_t>(base::trim(tag.value));
  if (!milliseconds) return std::nullopt;
  return Duration(*milliseconds);
}

// Removes the stamps from the beginning of the line.
std::vector<Duration> take_stamps(std::string_view& line) {
  std::vector<Duration> stamps;
  while (const auto tag = leading_tag(line)) {
    const auto stamp = time_stamp(*tag);
    if (!stamp) break;
    // Stamps past the limit are not kept but still come off the line, or they would show up as
    // words.
    if (stamps.size() < max_stamps_per_line) stamps.push_back(*stamp);
    line = tag->rest;
  }
  return stamps;
}

bool has_words(const LyricLine& line) {
  return !line.text.empty();
}

std::vector<LyricLine> without_empty_ends(std::vector<LyricLine> lines) {
  while (!lines.empty() && !has_words(lines.back())) lines.pop_back();
  // Empty lines between the verses stay. If no line has words, the list is already empty here and
  // nothing is erased.
  lines.erase(lines.begin(), std::ranges::find_if(lines, has_words));
  return lines;
}

}  // namespace

std::vector<LyricLine> parse_lrc(std::string_view text) {
  std::vector<LyricLine> timed;
  std::vector<LyricLine> untimed;
  Duration offset{};
  // The views point into the split lines, which live as long as the loop; what is kept is copied
  // out.
  for (std::string_view line : split_lines(text)) {
    if (const auto stamps = take_stamps(line); !stamps.empty()) {
      for (const auto stamp : stamps) timed.push_back({stamp, std::string(line)});
    } else if (const auto tag = leading_tag(line)) {
      // A tag that is no offset leaves the value as it was, and of several offsets the last one
      // holds. Such a line adds no words.
      offset = time_offset(*tag).value_or(offset);
    } else {
      untimed.push_back({std::nullopt, std::string(line)});
    }
  }
  if (std::ranges::none_of(timed, has_words)) return without_empty_ends(std::move(untimed));

  // Stable, so lines with the same time keep the order of the text. The offset comes after the
  // loop, since its tag may follow the stamps. Stopping at zero keeps the order: with an offset of
  // 500, times 200 and 1200 become 0 and 700.
  std::ranges::stable_sort(timed, {}, &LyricLine::at);
  // A positive offset makes the lines come sooner.
  for (auto& line : timed) line.at = std::max(*line.at - offset, Duration::zero());
  return timed;
}

std::vector<LyricLine> parse_plain_lyrics(std::string_view text) {
  std::vector<LyricLine> lines;
  // Stamps and tags are not looked for here, so brackets stay part of the words.
  for (auto& line : split_lines(text)) lines.push_back({std::nullopt, std::move(line)});
  return without_empty_ends(std::move(lines));
}

}  // namespace ym_api
