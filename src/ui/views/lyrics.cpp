/*
 * Lays out a track's lyrics as a column of lines with a credit at the end. The current line is
 * found once from the playback position; each line's look then depends on where it stands relative
 * to that one, and lines with a time can be pressed to seek there.
 */
#include "ui/views/lyrics.hpp"

#include <cstddef>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/content.hpp"
#include "ui/vocabulary.hpp"

namespace ui {
namespace {

constexpr float line_height = 1.35f;

Text line_text(const AppPalette& palette, const ym_api::Lyrics& lyrics, std::size_t index,
               std::optional<std::size_t> current) {
  const std::string_view words = lyric_text(lyrics.lines[index]);
  if (!lyrics.synced) return label(words, regular(14, line_height), palette.text);
  if (index == current) return label(words, semibold(17, line_height), palette.text);
  const bool sung = current && index < *current;
  return label(words, medium(15, line_height), with_alpha(palette.text_muted, sung ? 0.6f : 1));
}

Element line_view(const AppPalette& palette, Text words, std::optional<ym_api::Duration> at) {
  // Decided line by line: one without a time has nowhere to seek to and stays plain text.
  if (!at) return words.padding({2, 8});
  return button(words)
      .style(list_row_style(palette))
      .padding({5, 8})
      .width(fill)
      .on_press(player::msg::Seek{*at});
}

std::optional<std::string> credit(const ym_api::Lyrics& lyrics) {
  // The source is tested first, so lyrics from LRCLIB show no writers even if some are listed.
  if (lyrics.source == ym_api::LyricsSource::Lrclib) return std::string(tr("Lyrics from LRCLIB"));
  if (lyrics.writers.empty()) return std::nullopt;
  return tr_format("Written by {}", {fmt::format("{}", fmt::join(lyrics.writers, ", "))});
}

}  // namespace

Element lyrics_view(const AppPalette& palette, const ym_api::Lyrics& lyrics,
                    ym_api::Duration position) {
  const auto current = app::current_lyric_line(lyrics, position);
  auto lines = column().spacing(2).padding({0, 10, 18, 10}).width(fill);
  for (std::size_t index = 0; index < lyrics.lines.size(); ++index) {
    lines.push(line_view(palette, line_text(palette, lyrics, index, current).wrap(),
                         lyrics.lines[index].at));
  }
  if (const auto footer = credit(lyrics)) {
    lines.push(paragraph(*footer, 12.5, palette.text_muted).padding({18, 8, 0, 8}));
  }
  return lines;
}

// The result may point into `line`, which must outlive it.
std::string_view lyric_text(const ym_api::LyricLine& line) {
  return line.text.empty() ? "♪" : std::string_view(line.text);
}

}  // namespace ui
