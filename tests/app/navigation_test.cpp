// Routes, and loading what they show.
#include <gmock/gmock.h>

#include "app/fixture/scenario.hpp"

namespace app {
namespace {

using namespace stand_in;
using namespace testing;

const Route album = route::Album{known::album};

struct NavigationTest : Test, test_support::Scenario {
  // Signing in loads the home page and the liked tracks, and the tests below rely on both.
  NavigationTest() { sign_in(); }

  // Returns after the loading it set off has settled, while a bare send() of the same message
  // leaves it under way.
  void go(const Route& route) { run(msg::Navigate{route}); }
  // Counts the matching requests since the log was last cleared.
  std::size_t asked(std::string_view pattern) { return service.requests(pattern).size(); }
};

TEST(BackStack, KeepsTheLastFiftyRoutesLeft) {
  Navigation navigation;
  for (std::uint64_t id = 1; id <= 60; ++id) {
    navigate(navigation, route::Album{id});
    // Going to the route already shown must not add to the history, or going back would seem to do
    // nothing.
    navigate(navigation, route::Album{id});
  }
  // Sixty routes leave 59 behind the current one. The oldest nine are dropped, so 10 to 59 remain.
  EXPECT_THAT(navigation.back, SizeIs(50));
  step_back(navigation);
  EXPECT_EQ(navigation.current, Route(route::Album{59}));
  // From 59, 49 steps lead to 10 and use up the history. The other six must leave the route alone.
  for (int step = 0; step < 55; ++step) step_back(navigation);
  EXPECT_EQ(navigation.current, Route(route::Album{10}));
}

// The genre b is in the outer list and also below a, so it appears once and does not count as
// top-level. The genre c, found below both a and d, comes once, after the outer ones, and its own
// child "deeper" is left out. The top level is given as indexes into the list: 0 is a and 2 is d.
TEST(GenreList, AppendsEachSubGenreOnceAndKnowsTheTopLevel) {
  const ym_api::GenreSummary b{"b"};
  const ym_api::GenreSummary c{.id = "c", .sub_genres = {{"deeper"}}};
  const auto genres =
      flatten_genres({{.id = "a", .sub_genres = {b, c}}, b, {.id = "d", .sub_genres = {c}}});
  std::string ids;
  for (const auto& genre : genres.all) ids += genre.id;
  EXPECT_EQ(ids, "abdc");
  EXPECT_THAT(genres.top_level, ElementsAre(0, 2));
}

TEST_F(NavigationTest, APageThatFailedLoadsAtTheNextVisitAndIsThenKept) {
  auto& app = state();
  const auto status = [](const auto& list) {
    return list.value() ? "loaded" : list.error() ? "failed" : "waiting";
  };
  const auto page = [&](Route route) {
    // The inner function outlives this call, so it copies the route and refers to the state, which
    // lasts as long as the test.
    return std::pair(route, [&, route] { return status(entry_of(app.page_cache, route)); });
  };
  const std::pair<Route, std::function<std::string()>> cases[] = {
      page(album),
      page(route::Artist{known::artist}),
      page(route::Playlist{{known::own_playlist.owner, known::own_playlist.kind}}),
      {route::Genre{0}, [&] { return status(entry_of(app.genre_pages, 0)); }},
      {route::Podcasts{}, [&] { return status(app.browse.podcasts); }},
      {route::Chart{}, [&] { return status(app.browse.home); }},
      {route::Wave{}, [&] { return status(app.wave_page.stations); }},
      {route::Collection{}, [&] { return status(app.collection.liked); }},
  };
  // Emptied so that the first visit below really has to load them.
  app.browse.home = {};
  app.wave_page = {};
  app.collection.liked = {};
  for (const auto& [route, shown] : cases) {
    SCOPED_TRACE(route_title(route));
    // Three visits follow. The first fails, the second must try again by itself, and the third
    // must be served from what is held, without a single request.
    service.inject("*", error(500));
    go(route);
    EXPECT_EQ(shown(), "failed");
    service.clear_faults();
    go(route);
    EXPECT_EQ(shown(), "loaded");
    service.clear_requests();
    go(route);
    EXPECT_EQ(asked("*"), 0);
  }
}

TEST_F(NavigationTest, EachCollectionTabLoadsItsOwnList) {
  for (const auto tab : {LibraryTab::Albums, LibraryTab::Artists, LibraryTab::Clips}) {
    run(msg::CollectionTab{tab});
    // Choosing a tab for the second time must not load its list again, which the request count at
    // the end checks for the artists.
    run(msg::CollectionTab{tab});
  }
  const auto account = service.account();
  const auto& lists = state().collection;
  EXPECT_THAT(lists.albums.value(), Pointee(SizeIs(account.liked_albums.size())));
  EXPECT_THAT(lists.artists.value(), Pointee(SizeIs(account.liked_artists.size())));
  EXPECT_THAT(lists.clips.value(), Pointee(SizeIs(account.liked_clips.size())));
  EXPECT_EQ(asked("*/likes/artists"), 1);
}

TEST_F(NavigationTest, HomeRefreshesOnlyTheRecentTracksAndKeepsThemWhenThatFails) {
  const auto& home = *state().browse.home.value();
  EXPECT_GT(home.feed.chart.tracks.size(), 10);
  EXPECT_THAT(home.chart_preview.tracks, SizeIs(10));

  service.inject("*", error(400));
  // Sent without waiting, so the next check sees the recent tracks while their refresh is still
  // under way: the old ones stay up. The check after settle() shows that the failure does not
  // remove them either.
  send(msg::Navigate{route::Home{}});
  EXPECT_TRUE(state().browse.recent.value());
  settle();
  EXPECT_TRUE(state().browse.recent.value());
  // The rest of the home page is not asked for again.
  EXPECT_THAT(service.requests(), ElementsAre(Field(&Request::path, "/music-history")));
}

TEST_F(NavigationTest, NavigatingClosesOverlaysAndBackLeavesNowPlayingFirst) {
  go(album);
  send(msg::OpenSheet{dialog::ConfirmDelete{}});
  send(msg::ShowNowPlaying{true});
  send(msg::search::Changed{"glass"});
  go(route::Search{});
  EXPECT_FALSE(state().sheet || state().now_playing || state().search.suggestions_open);
  EXPECT_THAT(window.actions, ElementsAre("focus search", "select search"));

  send(msg::ShowNowPlaying{true});
  // The first Back only closes Now Playing, so the title is still that of the search. The second
  // one leaves the page.
  send(msg::Back{});
  EXPECT_EQ(app_title(state()), "Search · Tulvo");
  send(msg::Back{});
  EXPECT_EQ(state().navigation.current, album);
}

TEST_F(NavigationTest, PlayingARouteWaitsForItsPage) {
  // The last argument limits the fault to one request, so the visit to the album afterwards gets a
  // proper answer.
  service.inject("/albums/*", error(400), 1);
  run(msg::PlayRoute{album});
  EXPECT_EQ(toast(), "Couldn't load the tracks. Try again.");
  go(album);
  EXPECT_FALSE(current_entry(state().queue)) << "the failed request is not remembered";

  const Route artist = route::Artist{known::artist};
  // The page is held halfway while playback is asked for. The play request has to wait for that
  // load instead of starting its own, which is why a single request is expected, and must still
  // remember to shuffle.
  service.inject("*/brief-info", Hold{}, 1);
  send(msg::Navigate{artist});
  send(msg::PlayRoute{artist, true});
  turn_until([&] { return service.held() == 1; });
  service.release();
  settle();
  EXPECT_EQ(asked("*/brief-info"), 1);
  EXPECT_EQ(state().queue.order.size(), open(artist).size());
  EXPECT_TRUE(state().queue.shuffle);

  // A page that has loaded but has no tracks gets a message of its own, different from that of a
  // failed load.
  send(msg::PageLoaded{album, ym_api::page::Album{}});
  send(msg::PlayRoute{album});
  EXPECT_EQ(toast(), "There's nothing to play here.");
}

TEST_F(NavigationTest, AChangeOfLanguageReloadsTheContentOnTheWayBack) {
  go(route::Genre{0});
  go(route::Settings{});
  run(msg::SetLanguage{Language::Russian});
  EXPECT_EQ(app_title(state()), "Настройки · Tulvo");
  // The home page holds texts in the old language and is dropped at once, while the liked tracks
  // are kept.
  EXPECT_FALSE(state().browse.home.value());
  EXPECT_TRUE(state().collection.liked.value());

  service.clear_requests();
  run(msg::Back{});
  EXPECT_TRUE(entry_of(state().genre_pages, 0).value());
  EXPECT_EQ(value_of(service.requests("/genres").at(0).headers, "accept-language"), "ru");

  service.clear_requests();
  // Choosing the language already in use must not drop or reload anything.
  run(msg::SetLanguage{Language::Russian});
  EXPECT_EQ(asked("*"), 0);
}

TEST_F(NavigationTest, TheLastOfTwoQuickLanguageSwitchesHolds) {
  // Holds back the first switch while the second one overtakes it. When the old answer arrives at
  // last, it must not bring Russian back.
  service.inject("/account/status", Hold{}, 1);
  send(msg::SetLanguage{Language::Russian});
  turn_until([&] { return service.held() == 1; });
  send(msg::SetLanguage{Language::English});
  turn_until([&] { return asked("/genres") == 1; });
  service.release();
  settle();

  // A fresh load shows which language requests carry once both switches have settled.
  run(msg::LoadGenres{});
  EXPECT_EQ(value_of(service.requests("/genres").back().headers, "accept-language"), "en");
}

}  // namespace
}  // namespace app
