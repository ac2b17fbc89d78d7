/*
 * Builds the texts and layouts that pages share: titles, sections, play buttons and the view of
 * data that has not arrived. No state is kept between calls. dotted joins the parts of a summary,
 * side_by_side turns a row into a column on a narrow page, and when_loaded falls back on
 * load_state_view until there is a value.
 */
#include "ui/widgets/page_pieces.hpp"

#include <chrono>
#include <utility>

#include "i18n/counts.hpp"
#include "ui/vocabulary.hpp"

namespace ui {
namespace {

// Seconds are cut off, not rounded: 59 s reads "0 min", and 1 h 5 min 40 s reads "1 h 5 min".
// Hours do not wrap at 24.
std::string duration_text(ym_api::Duration duration) {
  const std::chrono::hh_mm_ss clock(duration);
  const std::string minutes = std::to_string(clock.minutes().count());
  if (clock.hours().count() == 0) return tr_format("{} min", {minutes});
  return tr_format("{} h {} min", {std::to_string(clock.hours().count()), minutes});
}

std::string failure_text(const ym_api::ClientError& error, std::string_view what) {
  return error.kind == ym_api::ClientError::Network
             ? tr_format("Couldn't load {}. Check your connection and try again.", {what})
             : tr_format("Couldn't load {}. Try again in a moment.", {what});
}

}  // namespace

std::string dotted(std::initializer_list<std::string_view> parts) {
  std::string line;
  for (const std::string_view part : parts) {
    // The separator needs text on both sides, so {"", "a", "", "b"} becomes "a · b".
    if (!line.empty() && !part.empty()) line += " · ";
    line += part;
  }
  return line;
}

std::string tracks_summary(std::size_t count, ym_api::Duration duration) {
  return dotted({i18n::plural_tracks(count), duration_text(duration)});
}

Flex titled_page(const PageContext& page, std::string_view title, Elements parts) {
  // As the first of the parts, the title gets the same spacing of 24 as the rest.
  parts.insert(parts.begin(), page_title(page.palette, title).wrap(2));
  return column(std::move(parts)).spacing(24);
}

Element section(const PageContext& page, std::string_view title, Element body, Element link) {
  // The title fills the line and so pushes the link to its end.
  const Element heading = row({section_title(page.palette, title).width(fill), std::move(link)})
                              .spacing(12)
                              .align(Align::Center);
  return column({heading, std::move(body)}).spacing(14);
}

Element play_shuffle_buttons(const PageContext& page, std::string_view subtitle,
                             const ym_api::TrackList& tracks) {
  const AppPalette& palette = page.palette;
  const auto play = [&](bool shuffle) {
    // An empty message is what leaves both buttons disabled.
    return tracks.empty() ? AnyMessage() : msg::PlayTracks{tracks, 0, shuffle};
  };
  const Element buttons =
      row({icon_label_button(UiIcon::Play, tr("Play"), primary_button(palette), play(false)),
           icon_label_button(UiIcon::Shuffle, tr("Shuffle"), secondary_button(palette),
                             play(true))})
          .spacing(10);
  const Element words =
      subtitle.empty() ? Element() : label(subtitle, regular(13), palette.text_muted);
  return side_by_side(page, words, buttons, 10, Align::Center);
}

Flex side_by_side(const PageContext& page, Element first, Element second, float spacing,
                  Align align) {
  // spacing and align count only for the row; the column has a fixed spacing of 12.
  if (page.narrow()) return column({std::move(first), std::move(second)}).spacing(12);
  return row({container(std::move(first)).width(fill), std::move(second)})
      .spacing(spacing)
      .align(align);
}

Element load_state_view(const PageContext& page, const ym_api::ClientError* error,
                        const Awaited& awaited) {
  const AppPalette& palette = page.palette;
  // The error is tested first, so a failed load offers its retry even when a waiting text is set.
  if (error) {
    return column({note_text_view(palette, failure_text(*error, awaited.what)),
                   accent_pill_button(palette, tr("Try again"), awaited.retry)})
        .spacing(16);
  }
  if (!awaited.waiting.empty()) return note_text_view(palette, awaited.waiting);
  return note_text_view(palette, tr_format("Loading {}…", {awaited.what}));
}

}  // namespace ui
