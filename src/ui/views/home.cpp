/*
 * Builds the home page and the full chart page. Both read the same loaded home data and ask for it
 * with the same message, so the chart has no load of its own. On the home page the wave and recent
 * tracks come first, then the feed's sections, then the genres. Recent tracks and genres have
 * separate states, so a feed that is loading or has failed takes away only its own sections.
 */
#include "ui/views/home.hpp"

#include <cstddef>
#include <string>

#include "ui/views/genres.hpp"
#include "ui/views/wave.hpp"
#include "ui/vocabulary.hpp"
#include "ui/widgets/cards.hpp"
#include "ui/widgets/track_list.hpp"

namespace ui {
namespace {

// Limits new releases and new playlists; the personal picks are passed without a limit.
constexpr std::size_t most_new_cards = 12;

Element chart_list(const PageContext& page, const ym_api::ChartList& chart) {
  return track_list_view(page, chart.tracks, {.chart = chart.shifts});
}

Element recent_section(const PageContext& page) {
  const ym_api::TrackList* tracks = page.app.browse.recent.value();
  // Not loaded, failed and empty all look the same here: the section is left out, with no error
  // shown.
  if (!tracks || tracks->empty()) return {};
  return section(page, tr("Recently played"), track_list_view(page, *tracks));
}

Element chart_section(const PageContext& page, const app::HomePage& home) {
  // Counted on the full chart, while the list below shows the preview. A chart of 100 tracks
  // offers "Show all 100" under the shorter list.
  const std::size_t length = home.feed.chart.tracks.size();
  if (length == 0) return {};
  return section(page, tr("Chart"), chart_list(page, home.chart_preview),
                 link_button(page.palette, tr_format("Show all {}", {std::to_string(length)}),
                             medium(13), msg::Navigate{app::route::Chart{}}));
}

Elements feed_sections(const PageContext& page) {
  const auto& state = page.app.browse.home;
  const app::HomePage* home = state.value();
  // One element stands in for all four sections, whether the data is still on its way or failed;
  // the error passed along tells the two apart.
  if (!home) {
    const Awaited awaited{tr("your home page"), tr("Loading your picks…"), msg::LoadHome{}};
    return {load_state_view(page, state.error(), awaited)};
  }
  return {
      card_section(page, tr("Made for you"), home->feed.personal),
      chart_section(page, *home),
      card_section(page, tr("New releases"), home->feed.new_releases, most_new_cards),
      card_section(page, tr("New playlists"), home->feed.new_playlists, most_new_cards),
  };
}

Element full_chart(const PageContext& page, const ym_api::ChartList& chart) {
  // An empty chart gets a note in place of play and shuffle buttons with nothing to play.
  if (chart.tracks.empty()) {
    return note_text_view(page.palette, tr("The chart is empty right now."));
  }
  const auto subtitle = tr("The most played tracks on Yandex Music today");
  return column({play_shuffle_buttons(page, subtitle, chart.tracks), chart_list(page, chart)})
      .spacing(22);
}

}  // namespace

Element home_view(const PageContext& page) {
  auto sections = column({wave_view(page, HeroSize::Compact), recent_section(page)});
  // Pushed one by one, so the sections become direct children of the column and get its spacing of
  // 34.
  for (const Element& part : feed_sections(page)) sections.push(part);
  return sections.push(genres_view(page)).spacing(34);
}

Element chart_view(const PageContext& page) {
  const Awaited awaited{tr("the chart"), tr("Loading the chart…"), msg::LoadHome{}};
  // Takes the whole chart from the feed, not the preview used on the home page.
  const auto show = [&](const app::HomePage& home) { return full_chart(page, home.feed.chart); };
  return titled_page(page, tr("Chart"), {when_loaded(page, page.app.browse.home, awaited, show)});
}

}  // namespace ui
