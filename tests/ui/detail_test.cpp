// The pages of albums, artists and playlists.
#include "ui/pages.hpp"

namespace ui {
namespace {

using namespace std::chrono_literals;
namespace msg = app::msg;
namespace page = ym_api::page;
namespace route = app::route;
using style::UiIcon;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

using Detail = PageTest;

// Opens album, artist and playlist pages from ready-made details and checks their texts and the
// messages their buttons send. open() and open_playlist() put the details in and draw the page; a
// later change to `app` takes a show() to appear. What a page offers follows its data: an artist's
// id makes a link, the owner decides between editing and liking, and the kind and wording of an
// error decide whether a retry is offered.
TEST_F(Detail, AnAlbumSaysWhatItIsAndLinksItsArtists) {
  const ym_api::AlbumSummary single{.id = 5,
                                    .title = "Rain",
                                    .version = "Live",
                                    .artists = {{"Mira", 8}, {"Choir"}},
                                    .year = 2021,
                                    .kind = ym_api::AlbumKind::Single};
  open(route::Album{5}, page::Album{{single, "Attic"}, tracks(0)});
  EXPECT_THAT(screen.texts(),
              IsSupersetOf({"Single · 2021", "Rain (Live)", "0 tracks · 0 min · Attic"}));
  EXPECT_THAT(click("Mira"), ElementsAre("Navigate(Artist(8))"));
  // The choir came without an id, so its name leads nowhere, and an album of no tracks has nothing
  // to play.
  for (const char* inert : {"Choir", "Play", "Shuffle"}) {
    EXPECT_THAT(click(inert), IsEmpty()) << inert;
  }

  EXPECT_THAT(click(UiIcon::Heart), ElementsAre("LikeAlbum(5, true)"));
  // Set by hand, as the click above only reported the wish.
  app.liked_ids.albums = {5};
  i18n::ui_russian = true;
  show();
  EXPECT_THAT(click(UiIcon::HeartFilled), ElementsAre("LikeAlbum(5, false)"));
  EXPECT_TRUE(screen.shows("Сингл · 2021"));
}

TEST_F(Detail, DurationsAreAddedBeforeTheyAreCutToMinutes) {
  // The second track adds 500 ms: 3,599,500 ms is still 59 minutes, while 3,600,100 ms makes the
  // hour, which cutting each track to minutes first would miss.
  const std::pair<ym_api::Duration, const char*> cases[] = {
      {3'599'000ms, "2 tracks · 59 min"},
      {3'599'600ms, "2 tracks · 1 h 0 min"},
      {7260s, "2 tracks · 2 h 1 min"},
  };
  for (const auto& [first, line] : cases) {
    open_playlist(own_playlist, ym_api::TrackList({{.duration = first}, {.duration = 500ms}}));
    EXPECT_TRUE(screen.shows(line)) << line;
  }
}

TEST_F(Detail, AnArtistShowsOneCountAndOnlyTheSectionsThatHaveEntries) {
  // Listeners and likes are both given here, and the listeners win; the likes appear once the
  // listeners are reset below.
  ym_api::ArtistPage info{.artist = {8, "Mira", {"folk", "jazz"}, 50'000},
                          .monthly_listeners = 1'200'000,
                          .also_albums = albums(1),
                          .similar = {{9, "Oleg"}}};
  open(route::Artist{8}, page::Artist{info});
  EXPECT_THAT(screen.texts(),
              IsSupersetOf({"Artist · folk, jazz", "1.2M listeners a month", "Appears on"}));
  for (const char* absent : {"50K likes", "Popular tracks", "Albums", "Clips"}) {
    EXPECT_FALSE(screen.shows(absent)) << absent;
  }
  EXPECT_THAT(click(UiIcon::Heart), ElementsAre("LikeArtist(8, true)"));
  EXPECT_THAT(click("Oleg"), ElementsAre("Navigate(Artist(9))"));

  info.monthly_listeners.reset();
  open(route::Artist{8}, page::Artist{info, tracks(1)});
  EXPECT_THAT(screen.texts(), IsSupersetOf({"50K likes", "Popular tracks", "Track 1"}));
}

TEST_F(Detail, AnOwnPlaylistIsEditedAndAnotherUsersIsLiked) {
  open_playlist(own_playlist, {});
  EXPECT_TRUE(screen.shows("Playlist · Private") && screen.shows("This playlist is empty."));
  EXPECT_FALSE(shows(UiIcon::Heart) || screen.shows("Play"));
  // The message carries the state asked for, not the present one.
  EXPECT_TRUE(only<msg::SetPlaylistPublic>(screen.click("Make public")).is_public);
  const auto dialog_of = [&](const char* action) {
    return only<msg::OpenSheet>(screen.click(action)).dialog;
  };
  EXPECT_EQ(std::get<app::dialog::Rename>(dialog_of("Rename")).name, "Mix");
  EXPECT_EQ(std::get<app::dialog::ConfirmDelete>(dialog_of("Delete")).id, own_playlist);

  // open_playlist() gives a private playlist, so the public one is put in directly.
  open(route::Playlist{own_playlist}, page::Playlist{{{.id = own_playlist, .is_public = true}}});
  EXPECT_FALSE(only<msg::SetPlaylistPublic>(screen.click("Make private")).is_public);

  const ym_api::PlaylistKey other{uid + 1, 3};
  open_playlist(other, {});
  EXPECT_FALSE(screen.shows("Rename") || screen.shows("Delete"));
  const auto like = only<msg::LikePlaylist>(screen.click(icon(UiIcon::Heart).bounds.center()));
  EXPECT_EQ(std::pair(like.key, like.like), std::pair(other, true));
}

TEST_F(Detail, OnlyWhatTheServiceNoLongerHasOffersNoRetry) {
  using ym_api::ClientError;
  // The artist counts as gone when the service itself answers with a lower-case "not found". The
  // same words in other capitals, or from the network, leave the retry in place.
  const std::pair<ClientError, bool> cases[] = {
      {{ClientError::Api, "artist 42 not found"}, true},
      {{ClientError::Api, "Not Found"}, false},
      {{ClientError::Network, "host not found"}, false},
  };
  for (const auto& [error, gone] : cases) {
    app.page_cache[route::Artist{42}] = error;
    open(route::Artist{42});
    EXPECT_EQ(screen.shows("This artist isn't available on Yandex Music any more."), gone);
    EXPECT_EQ(screen.shows("Try again"), !gone) << error.text;
  }
}

}  // namespace
}  // namespace ui
