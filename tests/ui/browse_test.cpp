// Home, the genres, the podcasts and the collection, and how every page waits and fails.
#include <functional>

#include "ui/pages.hpp"
#include "ui/widgets/cards.hpp"

namespace ui {
namespace {

namespace msg = app::msg;
namespace route = app::route;
using app::LibraryTab;
using style::UiIcon;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using ym_api::ClientError;

using Pages = PageTest;
using Cards = PageTest;

// Opens pages on an app state filled in by hand and checks the texts they show and the messages
// their controls send. The state goes in first, open() draws a route, and show() draws it again
// after a later change. Clicks yield messages, which the tests compare instead of applying. The
// first test walks a table through waiting, failure and retry; the others take home, genres,
// podcasts, the collection and the cards in turn.
TEST_F(Pages, EveryAwaitedPartWaitsThenExplainsItsFailureAndRetries) {
  // `waiting` is the line shown before anything has loaded, `what` completes "Couldn't load …",
  // and `retry` is the debug text of the one message that "Try again" sends.
  struct Case {
    app::Route route;
    std::function<void(ClientError)> fail;
    std::string waiting, what, retry;
    LibraryTab tab = LibraryTab::Tracks;
  };
  // Keeps a reference into `app`, which stays good through the reset in the loop because that
  // assigns to the state in place.
  const auto of = [](auto& state) { return [&state](ClientError error) { state = error; }; };
  const auto page = [&](app::Route route) {
    return [this, route](ClientError error) { app.page_cache[route] = error; };
  };
  const auto genre_page = [&](ClientError error) { app.genre_pages[0] = error; };
  const route::Collection collection;
  const route::Playlist playlist{{1, 2}};
  // It is a part that waits, not a page: home and the chart read the same browse.home under
  // different words, and the wave page has one row for stations and one for settings.
  const Case cases[] = {
      {route::Home{}, of(app.browse.home), "Loading your picks…", "your home page", "LoadHome"},
      {route::Chart{}, of(app.browse.home), "Loading the chart…", "the chart", "LoadHome"},
      {route::Home{}, of(app.browse.genres), "Loading genres…", "genres", "LoadGenres"},
      {route::Genre{0}, genre_page, "Loading playlists…", "the playlists", "Navigate(Genre(0))"},
      {route::Podcasts{}, of(app.browse.podcasts), "Loading podcasts…", "podcasts", "LoadPodcasts"},
      {route::Search{}, of(app.search.results), "Searching…", "the results", "Search(Submit)"},
      {route::Wave{}, of(app.wave_page.stations), "Loading stations…", "stations", "LoadWave"},
      {route::Wave{}, of(app.wave_page.settings), "Loading your settings…", "your station settings",
       "LoadWave"},
      {route::Album{5}, page(route::Album{5}), "Loading the album…", "the album",
       "Navigate(Album(5))"},
      {route::Artist{5}, page(route::Artist{5}), "Loading the artist…", "the artist",
       "Navigate(Artist(5))"},
      {playlist, page(playlist), "Loading the playlist…", "the playlist",
       app::Message(msg::Navigate{playlist}).debug_text()},
      {collection, of(app.collection.liked), "Loading your liked tracks…", "your liked tracks",
       "LoadLiked"},
      {collection, of(app.collection.albums), "Loading your albums…", "your albums",
       "LoadLibrary(Albums)", LibraryTab::Albums},
      {collection, of(app.collection.artists), "Loading your artists…", "your artists",
       "LoadLibrary(Artists)", LibraryTab::Artists},
      {collection, of(app.collection.playlists), "Loading your playlists…", "your playlists",
       "LoadLibrary(Playlists)", LibraryTab::Playlists},
      {collection, of(app.collection.clips), "Loading your clips…", "your clips",
       "LoadLibrary(Clips)", LibraryTab::Clips},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Puts the user's state back to its defaults, so that a failure from one row doesn't reach the
    // next. The query makes the search page wait for results; without one it offers genre tiles.
    static_cast<app::UserState&>(app) = {.search = {.query = "rain"},
                                         .collection = {.tab = each.tab}};
    // The route holds an index into the flattened genres, so a blank genre has to stand at 0 for
    // the page to find.
    if (each.route == app::Route(route::Genre{0})) app.browse.genres = app::flatten_genres({{}});
    open(each.route);
    EXPECT_TRUE(screen.shows(each.waiting));
    // Both kinds of failure name the same part and differ in the advice: check the connection, or
    // wait a moment.
    each.fail({ClientError::Network});
    show();
    EXPECT_TRUE(
        screen.shows("Couldn't load " + each.what + ". Check your connection and try again."));
    each.fail({ClientError::Api});
    show();
    EXPECT_TRUE(screen.shows("Couldn't load " + each.what + ". Try again in a moment."));
    EXPECT_THAT(click_on_page("Try again"), ElementsAre(each.retry));
  }
}

TEST_F(Pages, HomePreviewsTheLongListsAndLeavesOutTheEmptyOnes) {
  // Loaded but empty, unlike a list that has yet to arrive, so its section is left out.
  app.browse.recent = ym_api::TrackList();
  app.browse.home = app::prepare_home({.chart = {tracks(40)}, .new_releases = albums(20)});
  open(route::Home{});
  EXPECT_EQ(texts_from("Track ").size(), 10u);
  EXPECT_EQ(texts_from("Album ").size(), 12u);
  EXPECT_THAT(click("Show all 40"), ElementsAre("Navigate(Chart)"));
  for (const char* title : {"Recently played", "Made for you", "New playlists"}) {
    EXPECT_FALSE(screen.shows(title)) << title;
  }
}

TEST_F(Pages, GenreTilesAreTheTopLevelAndChipsLeadToTheRest) {
  const ym_api::GenreSummary punk{.id = "punk", .title = "Punk", .sub_genres = {{"oi", "Oi"}}};
  // Flattening numbers pop 0, rock 1 and punk 2. "Oi", a third level down, gets no number, so
  // index 3 finds no genre.
  app.browse.genres =
      app::flatten_genres({{"pop", "Pop"}, {.id = "rock", .title = "Rock", .sub_genres = {punk}}});
  app.genre_pages[1] = app::PlaylistList();
  open(route::Search{});
  EXPECT_FALSE(screen.shows("Punk"));
  EXPECT_THAT(click("Rock"), ElementsAre("Navigate(Genre(1))"));

  open(route::Genre{1});
  EXPECT_THAT(click("Punk"), ElementsAre("Navigate(Genre(2))"));
  EXPECT_EQ(only<msg::PlayWave>(screen.click("Play radio")).station, "genre:rock");
  EXPECT_TRUE(screen.shows("No playlists in this genre yet."));
  open(route::Genre{2});
  EXPECT_FALSE(screen.shows("Oi")) << "it has no page to lead to";
  open(route::Genre{3});
  EXPECT_TRUE(screen.shows("This genre isn't available any more."));
}

// Six characters must follow the hash, in either case. A plus may be the first of them, so
// "#+12345" reads as 0x012345, while a minus, a letter past f or another length gives nullopt.
TEST(TileColor, IsReadOnlyFromAHashAndSixDigits) {
  EXPECT_EQ(tile_color("#Ff8000"), toolkit::rgb(0xFF8000));
  EXPECT_EQ(tile_color("#+12345"), toolkit::rgb(0x012345));
  for (const char* garbled : {"", "#fff", "#12345g", "#-12345", "#1234567", "1234567"}) {
    EXPECT_EQ(tile_color(garbled), std::nullopt) << garbled;
  }
}

TEST_F(Pages, YourPodcastsAreTheSpokenAmongTheLikedAlbums) {
  auto liked = albums(3);
  app.collection.albums = app::AlbumList(liked);
  open(route::Podcasts{});
  EXPECT_FALSE(screen.shows("Yours"));
  liked[0].kind = ym_api::AlbumKind::Audiobook;
  liked[2].kind = ym_api::AlbumKind::Podcast;
  app.collection.albums = app::AlbumList(liked);
  show();
  EXPECT_THAT(texts_from("Album "), ElementsAre("Album 1", "Album 3"));
}

TEST_F(Pages, TheCollectionCountsWhatIsLoadedAndSaysWhatIsEmpty) {
  load_playlists(2, 3);
  // The 2 h 3 min expected below are 123 minutes, 3 for each of the 41 tracks.
  app.collection.liked = app::prepare_liked(tracks(41));
  // An empty list that has loaded counts as 0, while artists and clips, not loaded here, get no
  // number.
  app.collection.albums = app::AlbumList();
  open(route::Collection{});
  EXPECT_TRUE(screen.shows("41 tracks · 2 h 3 min"));
  EXPECT_THAT(click("Albums"), ElementsAre("CollectionTab(Albums)"));

  app.collection.tab = LibraryTab::Albums;
  show();
  const Texts texts = screen.texts();
  // The range ends two past "Clips", so it takes in that tab and the text after it. A count for
  // clips would stand there in place of the empty notice.
  EXPECT_THAT(
      Texts(std::ranges::find(texts, "Liked tracks"), std::ranges::find(texts, "Clips") + 2),
      ElementsAre("Liked tracks", "41", "Albums", "0", "Artists", "Playlists", "5", "Clips",
                  "No liked albums yet. Like an album and it lands here."));
}

TEST_F(Cards, OpenTheirPageOrTheirMenuAndAskOnlyForTheCoversNearTheView) {
  auto liked = albums(2000);
  for (auto& album : liked) album.cover_uri = "covers.test/" + std::to_string(album.id) + "/%%";
  app.collection.albums = app::AlbumList(liked);
  app.collection.tab = LibraryTab::Albums;
  open(route::Collection{}, usual_window);
  // How many covers are near depends on the window, hence the fixed size above. At most 25
  // messages may come from 2000 albums, and "%%" in a cover's address becomes 400x400.
  const Texts wanted = debug_texts(screen.messages());
  EXPECT_THAT(wanted, testing::Contains(testing::HasSubstr("covers.test/1/400x400")));
  EXPECT_LE(wanted.size(), 25u);

  screen.scroll({700, 400}, 1e6);
  EXPECT_THAT(click("Album 2000"), ElementsAre("Navigate(Album(2000))"));
  const app::Menu menu = only<msg::OpenMenu>(screen.right_click("Album 2000")).menu;
  EXPECT_EQ(std::get<app::item::Album>(menu.target).album.id, 2000u);
}

TEST_F(Cards, AClipsHeartLikesItWithoutOpeningIt) {
  // 59,900 ms reads as 0:59 because the seconds are cut, not rounded.
  app.collection.clips =
      app::ClipList({{9, "Live", {{"Mira"}}, std::chrono::milliseconds(59'900)}});
  app.collection.tab = LibraryTab::Clips;
  app.liked_ids.clips = {9};
  open(route::Collection{});
  EXPECT_EQ(only<msg::OpenClip>(screen.click("Mira · 0:59")).clip.id, 9u);
  // The clip is already liked, so its filled heart asks to take the like back.
  EXPECT_FALSE(only<msg::LikeClip>(screen.click(icon(UiIcon::HeartFilled).bounds.center())).like);
  EXPECT_THAT(screen.right_click("Live"), IsEmpty());
}

TEST_F(Cards, APlaylistHasItsDescriptionOrElseItsCountInTheInterfaceLanguage) {
  // The first card's description wins over its count of 9, the second joins owner and count, and
  // the third has a count alone.
  app.browse.home = app::prepare_home({.personal = {{{.track_count = 9}, "Fresh every day"},
                                                    {{.owner_name = "Mira", .track_count = 21}}},
                                       .new_playlists = {{.track_count = 1}}});
  open(route::Home{});
  EXPECT_THAT(screen.texts(), IsSupersetOf({"Fresh every day", "Mira · 21 tracks", "1 track"}));
  // Russian takes the singular after 21, where English has the plural.
  i18n::ui_russian = true;
  show();
  EXPECT_TRUE(screen.shows("Mira · 21 трек"));
}

TEST_F(Cards, AnAlbumHasItsArtistsOrElseItsKindInTheInterfaceLanguage) {
  app.browse.home = app::prepare_home({.new_releases = {{.artists = {{"Ada"}}, .year = 2019},
                                                        {.kind = ym_api::AlbumKind::Audiobook}}});
  i18n::ui_russian = true;
  open(route::Home{});
  EXPECT_THAT(screen.texts(), IsSupersetOf({"Ada · 2019", "Аудиокнига"}));
}

}  // namespace
}  // namespace ui
