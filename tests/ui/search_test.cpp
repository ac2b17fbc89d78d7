// The search bar, its suggestions and the page of results.
#include "ui/pages.hpp"

namespace ui {
namespace {

namespace route = app::route;
using style::UiIcon;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using ym_api::SearchKind;

// Tests the search bar, the suggestions and the results by filling `app.search` with a finished
// state and opening the search route. No search is run: the tests check what is drawn from that
// state and which message a click or key press would send. Paging and tab changes are therefore
// set up by hand between two drawings.
class Search : public PageTest {
protected:
  // Replaces the whole search state, so flags such as `loading_more` that an earlier step set fall
  // back to their defaults. `top_tracks` has to be filled along with the results, as the first
  // five of them.
  void open_results(SearchKind tab, const ym_api::SearchResults& results) {
    app.search = {.query = "rain",
                  .results = results,
                  .top_tracks = app::first_items(results.tracks, 5),
                  .tab = tab};
    open(route::Search{});
  }
};

TEST_F(Search, TheBarSendsEditsAndGoesBackOnlyWhenThereIsAWay) {
  show();
  EXPECT_THAT(click(UiIcon::ChevronLeft), IsEmpty());
  app.navigation.back = {route::Chart{}};
  show();
  EXPECT_THAT(click(UiIcon::ChevronLeft), ElementsAre("Back"));

  // Typing and Enter go to the focused field, so it must have the focus first.
  screen.surface().focus("search");
  EXPECT_THAT(debug_texts(screen.type("ra")), ElementsAre(R"(Search(Changed("ra")))"));
  EXPECT_THAT(debug_texts(screen.press_enter()), ElementsAre("Search(Submit)"));
}

TEST_F(Search, EightSuggestionsLieOverThePage) {
  // Twelve are offered and eight shown, so "rain 8" is the last that can be picked.
  app.search.suggestions = numbered(12, [](std::size_t n) { return "rain " + std::to_string(n); });
  app.search.suggestions_open = true;
  show();
  EXPECT_EQ(texts_from("rain ").size(), 8u);
  EXPECT_THAT(click("rain 8"), ElementsAre(R"(Search(Pick("rain 8")))"));
}

TEST_F(Search, TheTopResultPlaysATrackAndOpensAnythingElse) {
  // The subtitle names the kind and, where known, the artist or owner. The artist here has
  // neither, so "Artist" stands alone.
  const std::tuple<ym_api::SearchItem, const char*, const char*> cases[] = {
      {numbered_track(1), "Track · Artist 1", "PlayTracks"},
      {ym_api::AlbumSummary{.id = 5, .artists = {{"Mira"}}}, "Album · Mira", "Navigate(Album(5))"},
      {ym_api::ArtistSummary{.id = 8}, "Artist", "Navigate(Artist(8))"},
      {ym_api::PlaylistSummary{.owner_name = "Oleg"}, "Playlist · Oleg", "Navigate(Playlist("},
  };
  for (const auto& [best, subtitle, message] : cases) {
    open_results(SearchKind::All, {.best = best});
    EXPECT_THAT(click(subtitle), ElementsAre(StartsWith(message)));
  }
}

TEST_F(Search, TheFirstTabShowsAFewOfEachKindAndNeverPages) {
  // Twenty of each are loaded, but the tab shows five tracks and six albums. Although the totals
  // are higher, there is no "Show more", and kinds with a total of zero show no "0".
  open_results(SearchKind::All, {.tracks = tracks(20),
                                 .albums = albums(20),
                                 .corrected = "reign",
                                 .totals = {.tracks = 1234, .albums = 40}});
  EXPECT_EQ(texts_from("Track ").size(), 5u);
  EXPECT_EQ(texts_from("Album ").size(), 6u);
  EXPECT_TRUE(screen.shows("Showing results for “reign”"));
  EXPECT_FALSE(screen.shows("Show more") || screen.shows("0"));
  EXPECT_THAT(click("Show all"), ElementsAre("Search(Tab(Tracks))"));
  EXPECT_THAT(click("1.2K"), ElementsAre("Search(Tab(Tracks))"));

  open_results(SearchKind::All, {});
  EXPECT_TRUE(screen.shows("Nothing found for “rain”. Check the spelling or try fewer words."));
}

TEST_F(Search, ATabOffersMoreUntilItsOwnTotalIsReached) {
  using Totals = ym_api::SearchTotals;
  // Each tab is paired with a pointer to the total it must consult, so one loop can lower exactly
  // that total.
  const std::pair<SearchKind, std::uint64_t Totals::*> cases[] = {
      {SearchKind::Tracks, &Totals::tracks},     {SearchKind::Albums, &Totals::albums},
      {SearchKind::Artists, &Totals::artists},   {SearchKind::Playlists, &Totals::playlists},
      {SearchKind::Podcasts, &Totals::podcasts},
  };
  for (const auto& [tab, total] : cases) {
    ym_api::SearchResults results{.tracks = tracks(1),
                                  .albums = albums(1),
                                  .artists = {{}},
                                  .playlists = {{}},
                                  .podcasts = albums(1),
                                  .totals = {2, 2, 2, 2, 2}};
    // One item is loaded out of two, so there is more to fetch. While it loads, an inert label
    // replaces the button.
    open_results(tab, results);
    EXPECT_THAT(click("Show more"), ElementsAre("Search(More)"));
    app.search.loading_more = true;
    show();
    EXPECT_THAT(click("Loading…"), IsEmpty());

    // Only this tab's total drops to the one item loaded; the others stay at 2, so a tab that read
    // the wrong total would still offer more.
    results.totals.*total = 1;
    open_results(tab, results);
    EXPECT_FALSE(screen.shows("Show more"));
  }
}

}  // namespace
}  // namespace ui
