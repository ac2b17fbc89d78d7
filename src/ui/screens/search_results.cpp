/*
 * Builds the search page from the state in page.app.search. An empty query leads to the genres;
 * otherwise the tabs, a line about a corrected query and the body go into one titled page, and
 * when_loaded hands the body to current_tab once there are results. There the chosen tab picks
 * between the mixed overview and a paged list of one kind. Tab changes, further pages and retries
 * leave as messages, and nothing here alters the state.
 */
#include "ui/screens/search_results.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "i18n/counts.hpp"
#include "ui/screens/top_result.hpp"
#include "ui/views/genres.hpp"
#include "ui/vocabulary.hpp"
#include "ui/widgets/cards.hpp"
#include "ui/widgets/track_list.hpp"

namespace ui {
namespace {

using ym_api::SearchKind;
using ym_api::SearchResults;

constexpr std::size_t cards_per_section = 6;

Element search_tab_view(const PageContext& page, SearchKind kind, std::string_view title,
                        std::uint64_t total) {
  // A total of 0 gives an empty count rather than "0", and the All tab passes 0 for that effect.
  // compact_count is given a signed number, hence the cast.
  const auto count = total > 0 ? i18n::compact_count(static_cast<std::int64_t>(total)) : "";
  return tab_button(page.palette, title, count, kind == page.app.search.tab,
                    msg::search::Tab{kind});
}

Element search_tabs(const PageContext& page) {
  const SearchResults* results = page.app.search.results.value();
  // While there are no results, default totals stand in, so the tabs can be drawn and pressed
  // before an answer has come.
  const auto totals = results ? results->totals : ym_api::SearchTotals();
  return wrapping_row(
      {search_tab_view(page, SearchKind::All, tr("All"), 0),
       search_tab_view(page, SearchKind::Tracks, tr("Tracks"), totals.tracks),
       search_tab_view(page, SearchKind::Albums, tr("Albums"), totals.albums),
       search_tab_view(page, SearchKind::Artists, tr("Artists"), totals.artists),
       search_tab_view(page, SearchKind::Playlists, tr("Playlists"), totals.playlists),
       search_tab_view(page, SearchKind::Podcasts, tr("Podcasts"), totals.podcasts)},
      4, 4);
}

Element top_tracks_section(const PageContext& page) {
  const ym_api::TrackList& tracks = page.app.search.top_tracks;
  // The overview lists search.top_tracks, whereas the Tracks tab draws results.tracks.
  if (tracks.empty()) return {};
  return section(
      page, tr("Tracks"), track_list_view(page, tracks),
      link_button(page.palette, tr("Show all"), medium(13), msg::search::Tab{SearchKind::Tracks}));
}

Element overview(const PageContext& page, const SearchResults& results) {
  return column({results.best ? top_result_view(page, *results.best) : Element(),
                 top_tracks_section(page),
                 card_section(page, tr("Artists"), results.artists, cards_per_section),
                 card_section(page, tr("Albums"), results.albums, cards_per_section),
                 card_section(page, tr("Playlists"), results.playlists, cards_per_section),
                 card_section(page, tr("Podcasts"), results.podcasts, cards_per_section)})
      .spacing(34);
}

// While more is loading the button carries an empty message, so a second press can't send another
// More.
Element show_more_button(const PageContext& page) {
  return page.app.search.loading_more
             ? outline_pill_button(page.palette, tr("Loading…"), {})
             : outline_pill_button(page.palette, tr("Show more"), msg::search::More{});
}

Element paged(const PageContext& page, Element list, bool has_more) {
  return column({std::move(list), has_more ? show_more_button(page) : Element()}).spacing(22);
}

Element tracks_tab(const PageContext& page, const ym_api::TrackList& tracks, std::uint64_t total) {
  const Element list =
      column({play_shuffle_buttons(page, "", tracks), track_list_view(page, tracks)}).spacing(18);
  // The total counts the matches, the list what has been loaded so far: 50 of 120 tracks keep the
  // button, 120 of 120 remove it.
  return paged(page, list, total > tracks.size());
}

Element cards_tab(const PageContext& page, const auto& items, std::uint64_t total) {
  return paged(page, card_grid(page, items), total > items.size());
}

bool nothing_found(const SearchResults& results) {
  return !results.best && results.tracks.empty() && results.albums.empty() &&
         results.artists.empty() && results.playlists.empty() && results.podcasts.empty();
}

Element current_tab(const PageContext& page, const SearchResults& results) {
  const app::SearchState& search = page.app.search;
  // Comes before the switch, so the note shows in whichever tab is open, but only if the best
  // match and the five lists are all empty. With albums found and no artists, the Artists tab
  // still draws its own, empty grid.
  if (nothing_found(results)) {
    return note_text_view(
        page.palette, tr_format("Nothing found for “{}”. Check the spelling or try fewer words.",
                                {search.query}));
  }
  const ym_api::SearchTotals& totals = results.totals;
  switch (search.tab) {
    case SearchKind::Tracks: return tracks_tab(page, results.tracks, totals.tracks);
    case SearchKind::Albums: return cards_tab(page, results.albums, totals.albums);
    case SearchKind::Artists: return cards_tab(page, results.artists, totals.artists);
    case SearchKind::Playlists: return cards_tab(page, results.playlists, totals.playlists);
    case SearchKind::Podcasts: return cards_tab(page, results.podcasts, totals.podcasts);
    // Listed instead of a default, so a compiler that checks enum switches can point out a kind
    // without a case.
    case SearchKind::All: break;
  }
  return overview(page, results);
}

Element correction_line(const PageContext& page) {
  const SearchResults* results = page.app.search.results.value();
  if (!results || !results->corrected) return {};
  return label(tr_format("Showing results for “{}”", {*results->corrected}), regular(13),
               page.palette.text_muted);
}

}  // namespace

Element search_results_view(const PageContext& page) {
  const app::SearchState& search = page.app.search;
  if (search.query.empty()) return titled_page(page, tr("Browse"), {genres_view(page)});
  // Retrying sends the same Submit as the search field does.
  const Awaited awaited{tr("the results"), tr("Searching…"), msg::search::Submit{}};
  const Element found =
      when_loaded(page, search.results, awaited,
                  [&](const SearchResults& results) { return current_tab(page, results); });
  // The tabs stand outside when_loaded, so they stay in place while the body is still waiting or
  // has failed.
  return titled_page(page, tr_format("Results for “{}”", {search.query}),
                     {search_tabs(page), correction_line(page), found});
}

}  // namespace ui
