// How the window is put together, and its sidebar.
#include <functional>

#include "ui/window.hpp"

namespace ui {
namespace {

namespace phase = app::phase;
namespace route = app::route;
using style::UiIcon;
using testing::ElementsAre;
using testing::HasSubstr;

using MainView = WindowTest;
using Sidebar = WindowTest;

// Draws the whole window from `app` and checks what shows, where it lies and which messages it
// sends. Tests set the phase, route, overlays or library and then call show(). Showing again on
// the same screen is what reveals whether offsets and focus outlive a change. Phases, layers and
// the page's place come first, then the sidebar with its playlists and account.
TEST_F(MainView, EachPhaseHasItsScreenAndNoOverlayCoversIt) {
  // Both overlays stay set through the loop, so a phase that drew them would be caught.
  app.toast = app::Toast{"A toast"};
  app.sheet = app::dialog::NewPlaylist{};
  const std::pair<app::SessionPhase, const char*> cases[] = {
      {phase::Checking{}, "Checking your sign-in…"},
      {phase::SignIn{}, "Get sign-in code"},
      {phase::SigningIn{}, "Signing in…"},
      {phase::Offline{}, "Can't reach Yandex Music"},
  };
  for (const auto& [session, words] : cases) {
    app.session = session;
    show();
    EXPECT_TRUE(screen.shows(words)) << words;
    EXPECT_FALSE(screen.shows("A toast") || screen.shows("New playlist")) << words;
  }
  // The loop leaves the offline phase on screen and these buttons belong to it, so Offline has to
  // stay last in the table.
  EXPECT_THAT(click("Try again"), ElementsAre("Restore"));
  EXPECT_THAT(click("Sign out"), ElementsAre("SignOut(Asked)"));
}

TEST_F(MainView, TheWordMarkStandsTenInFromWhatItHeads) {
  show();
  EXPECT_FLOAT_EQ(screen.text("tulvo").bounds.x, icon(UiIcon::House).bounds.x);

  app.session = phase::SignIn{};
  show();
  EXPECT_FLOAT_EQ(screen.text("tulvo").bounds.x,
                  screen.text("Sign in with your Yandex account").bounds.x + 10);
}

TEST_F(MainView, AMenuLiesOverADialogAndBothOverAToastAlsoInNowPlaying) {
  app.now_playing = true;
  app.toast = app::Toast{"A toast"};
  app.sheet = app::dialog::NewPlaylist{};
  app.menu = app::Menu{app::item::Artist{}, app::anchor::Point{}};
  show();
  const Texts texts = screen.texts();
  // Texts come in drawing order, so a later one lies on top. A missing text counts as past the
  // end, which would satisfy the last comparison; hence the separate check that the menu's entry
  // shows.
  const auto place = [&](const char* text) {
    return std::ranges::find(texts, text) - texts.begin();
  };
  EXPECT_LT(place("A toast"), place("New playlist"));
  EXPECT_LT(place("New playlist"), place("Add to collection"));
  EXPECT_TRUE(screen.shows("Add to collection"));
  EXPECT_FALSE(screen.shows("Collection"));
}

TEST_F(MainView, WhatComesAndGoesLeavesThePagesOffsetAndTheFocusAlone) {
  app.navigation.current = route::Settings{};
  show();
  const float top = screen.text("Appearance").bounds.y;
  screen.scroll({700, 400}, 150);
  screen.surface().focus("search");

  // The changes pile up, one on top of another. An offset lost on the way would put the heading
  // back at `top`, 150 out and well past the tolerance.
  const std::function<void()> changes[] = {
      [&] { app.search = {.suggestions = {"rain"}, .suggestions_open = true}; },
      [&] { app.panel = app::PanelTab::Queue; },
      [&] { app.toast = app::Toast{"A toast"}; },
      [&] {
        app.menu = app::Menu{app::item::Artist{}, app::anchor::Point{}};
      },
  };
  for (const auto& change : changes) {
    change();
    show();
    EXPECT_NEAR(screen.text("Appearance").bounds.y, top - 150, 25);  // A hint above it may wrap.
    EXPECT_EQ(screen.surface().focused(), "search");
  }
}

TEST_F(MainView, AnAlbumOpenedFromTheFootOfAnotherStartsAtItsHeader) {
  // Both pages are cached at equal length, so the first one's offset would fit the second as well,
  // and its header would be out of sight if the offset were carried over.
  const ym_api::TrackList tracks = std::vector(50, numbered_track(1));
  for (const std::uint64_t id : {1, 2}) {
    const ym_api::AlbumSummary album{.id = id, .title = "Album " + std::to_string(id)};
    app.page_cache[route::Album{id}] = ym_api::DetailPage(ym_api::page::Album{{album}, tracks});
  }
  app.navigation.current = route::Album{1};
  show();
  screen.scroll({700, 400}, 1500);
  ASSERT_FALSE(screen.shows("Album 1"));

  app.navigation.current = route::Album{2};
  show();
  EXPECT_TRUE(screen.shows("Album 2"));
}

TEST_F(MainView, ALongPlaylistKeepsItsPlaceWhileItIsReloaded) {
  std::vector<ym_api::TrackSummary> tracks;
  for (std::size_t number = 1; number <= 100; ++number) tracks.push_back(numbered_track(number));
  app.navigation.current = route::Playlist{};
  app::PageState& page = app.page_cache[app.navigation.current];
  page = ym_api::DetailPage(ym_api::page::Playlist{.tracks = tracks});
  show();
  screen.scroll({700, 400}, 3000);
  const float top = screen.text("Track 55").bounds.y;

  // The page is drawn once while loading, and the offset has to come through that.
  page.start_loading();
  show();
  // Index 55 is track 56, just below the row measured, so nothing above that row changes height.
  tracks.erase(tracks.begin() + 55);
  page = ym_api::DetailPage(ym_api::page::Playlist{.tracks = tracks});
  show();
  EXPECT_EQ(screen.text("Track 55").bounds.y, top);
}

TEST_F(Sidebar, LeadsToTheRoutesAndLightsOnlyTheCurrentOne) {
  load_playlists(1, 1);
  // load_playlists(1, 1) makes one own playlist and one of another user, numbered in a single run;
  // this is the second.
  app.navigation.current = route::Playlist{{uid + 1, 2}};
  show();
  EXPECT_EQ(screen.text("Playlist 2").color, palette().text);
  for (const char* other : {"Home", "Collection", "Playlist 1"}) {
    EXPECT_EQ(screen.text(other).color, palette().text_muted) << other;
  }
  EXPECT_LT(screen.text("Playlist 1").bounds.y, screen.text("Playlist 2").bounds.y);

  EXPECT_THAT(click("My Wave"), ElementsAre("Navigate(Wave)"));
  EXPECT_THAT(click("Playlist 1"), ElementsAre(HasSubstr("PlaylistId { owner: 7, kind: 1 }")));
  EXPECT_THAT(click(UiIcon::Settings), ElementsAre("Navigate(Settings)"));
  EXPECT_THAT(click(UiIcon::Plus), ElementsAre(HasSubstr("OpenSheet(NewPlaylist")));
}

TEST_F(Sidebar, SaysWhyThereAreNoPlaylists) {
  app.navigation.current = route::Settings{};
  show();
  EXPECT_TRUE(screen.shows("Loading playlists…"));

  // Loaded and empty differs from not yet loaded: a hint replaces the waiting line.
  load_playlists(0, 0);
  show();
  EXPECT_TRUE(screen.shows("Playlists you make or like show up here."));

  app.collection.playlists = ym_api::ClientError{ym_api::ClientError::Network};
  show();
  EXPECT_FALSE(screen.shows("Loading playlists…"));
  EXPECT_THAT(click("Try again"), ElementsAre("LoadLibrary(Playlists)"));
}

TEST_F(Sidebar, KeepsTheAccountInPlaceUnderManyPlaylistsAndALongName) {
  show_in(smallest_window);
  const toolkit::Rect gear = icon(UiIcon::Settings).bounds;

  load_playlists(300, 200);
  std::get<phase::SignedIn>(app.session).account.name = std::string(200, 'w');
  show();
  EXPECT_EQ(icon(UiIcon::Settings).bounds, gear);
  // The wheel turns over the list itself. 300 + 200 playlists make the last one 500, whose name
  // must come fully into view at the end.
  screen.scroll(screen.text("Playlist 1").bounds.center(), 1e6);
  EXPECT_FALSE(screen.text("Playlist 500").cut);
}

}  // namespace
}  // namespace ui
