// The texts that views derive from display records, and the reading of lyrics.

#include "ym_api/labels.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "ym_api/lrc.hpp"

namespace ym_api {
namespace {

// Compares the labels made from display records, and the lines read from lyrics, with fixed
// expected values. The label table holds finished results, so every function in it has run before
// the first comparison. The lyrics tests flatten the parsed lines into one string with `shown`,
// which makes order, times and empty lines visible at once.
TEST(Labels, NameTracksAlbumsAndPlaylists) {
  const std::vector<ArtistRef> two{{"Ada"}, {"Бор"}};
  const std::pair<std::string, std::string> cases[] = {
      {artists_line({}), "Unknown artist"},
      {artists_line(two), "Ada, Бор"},
      {track_display_title({.title = "Tide"}), "Tide"},
      {track_display_title({.title = "Tide", .version = "Live"}), "Tide (Live)"},
      {album_display_title({.title = "Tide", .version = ""}), "Tide ()"},
      {codec_label({"flac-mp4", 900}), "FLAC"},
      {codec_label({"he-aac-mp4", 64}), "HE-AAC 64"},
      {codec_label({"mp3", 0}), "MP3"},
      {track_key({.id = "1"}), "1"},
      {track_key({.id = "1", .album = AlbumRef{2}}), "1:2"},
      {track_key({.id = "1:3", .album = AlbumRef{2}}), "1:3"},
      {cover_url_sized("host/%%", 100).value(), "https://host/100x100"},
      {cover_url_sized("", 100).value_or("none"), "none"},
      {placeholder_initial({.name = "«ёж»"}), "Ё"},
      {placeholder_initial({.login = "mira", .name = " - "}), "?"},
  };
  for (const auto& [got, wanted] : cases) EXPECT_EQ(got, wanted);
}

TEST(Labels, HuesComeFromTheAlbumOrElseTheTrackId) {
  const auto hues = [](const TrackSummary& track) {
    const auto [first, second] = placeholder_hues(track);
    return std::pair<int, int>(first, second);
  };
  EXPECT_EQ(hues({.id = "abc"}), std::pair(77, 251));
  // With an album present its id decides the hues; the track id is the same as above, yet both
  // values change.
  EXPECT_EQ(hues({.id = "abc", .album = AlbumRef{1'000'000}}), std::pair(200, 50));
}

std::string shown(const std::vector<LyricLine>& lines) {
  std::string text;
  for (const auto& [at, words] : lines) {
    // A timed line reads "62000 a|" and an untimed one "a|", so a timed line without words still
    // shows as "2000 |".
    text += at ? fmt::format("{} {}|", at->count(), words) : words + "|";
  }
  return text;
}

TEST(Lrc, GivesLinesInTheOrderOfTime) {
  // Fractions are decimal: .5 is 500 ms and .51 is 510 ms. A line with several stamps is repeated
  // for each, and equal times keep the order of the text. A positive offset makes lines earlier,
  // stopping at zero: 200 - 500 gives 0 and 1000 - 500 gives 500. Untimed lines are dropped once
  // any line has a time, and lyrics without any words give nothing.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"[01:02]a\n[01:02.5]b\n[01:02.51]c\n[101:02.512] d ", "62000 a|62500 b|62510 c|6062512 d|"},
      {"[00:09][00:01] [00:05]la\n[00:05]mi", "1000 la|5000 la|5000 mi|9000 la|"},
      {"\xEF\xBB\xBF[00:01]раз\r\n[00:02]\r\n[00:03]два\r", "1000 раз|2000 |3000 два|"},
      {"[ar:Ada]\n[length:03:20]\nstray\n[00:01][Chorus: Ada] a", "1000 [Chorus: Ada] a|"},
      {"[00:00.20]a\n[00:01]b\n[offset:+500]", "0 a|500 b|"},
      {"[offset:-500]\n[offset:soon]\n[00:01]a", "1500 a|"},
      {"[-1:00]a\n[99999999999999999999:00]b\n[00:1x]c\n[00:01]\xFF", "1000 \uFFFD|"},
      {"[ti:No stamps]\n\none\n\ntwo\n", "one||two|"},
      {"[00:01]\n[00:02] ", ""},
  };
  for (const auto& [text, wanted] : cases) EXPECT_EQ(shown(parse_lrc(text)), wanted) << text;
}

TEST(Lrc, StampsCannotMultiplyALineWithoutLimit) {
  std::string text;
  // Repeating the line for each stamp would turn this short text into 10,000 lines.
  for (int i = 0; i < 10'000; ++i) text += "[0:1]";
  EXPECT_LT(parse_lrc(text + "words").size(), 100u);
}

TEST(Lrc, PlainLyricsKeepTheirBracketsAndVerses) {
  // Nothing is taken for a tag or a time here. Blank lines at both ends go, while the one between
  // verses stays.
  EXPECT_EQ(shown(parse_plain_lyrics("\r\n[Verse: Ada]\r\n\r\n[10:30] train\n\n")),
            "[Verse: Ada]||[10:30] train|");
}

}  // namespace
}  // namespace ym_api
