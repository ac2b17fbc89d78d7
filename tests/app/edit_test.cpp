// Likes and playlist edits: the state changes at once, and in the end agrees with the service.
#include <gmock/gmock.h>

#include "app/fixture/scenario.hpp"

namespace app {
namespace {

using namespace stand_in;
using namespace testing;

constexpr ym_api::PlaylistKey own{known::own_playlist.owner, known::own_playlist.kind};
const Route own_page = route::Playlist{own};
const Route album = route::Album{known::album};

std::vector<Id> ids_of(const ym_api::TrackList& tracks) {
  std::vector<Id> ids;
  for (const auto& track : tracks) ids.push_back(std::stoull(track.id));
  return ids;
}

// Each test starts signed in. `liked` and `shown` read the application's state and `stored` reads
// the service's, so comparing them shows whether the two agree.
struct EditTest : Test, test_support::Scenario {
  EditTest() { sign_in(); }

  std::vector<Id> liked() { return ids_of(state().collection.liked.value()->tracks); }
  // Throws when the page is missing from the cache or has no value. Tests that call it on every
  // turn therefore also fail if the page goes blank in between.
  const ym_api::page::Playlist& page() {
    const auto* page = state().page_cache.at(own_page).value();
    if (!page) throw std::runtime_error("the playlist is not loaded");
    return std::get<ym_api::page::Playlist>(*page);
  }
  std::vector<Id> shown() { return ids_of(page().tracks); }
  std::vector<Id> stored() { return service.playlist(known::own_playlist).tracks; }

  // Lets the service work out its answer now, and holds that back until `release`.
  void send_and_stall(Message message, std::string pattern) {
    // The single stalled answer is already worked out when `held` reaches 1. Whatever a test sends
    // after that is newer than the answer, which is how the races below are staged.
    service.inject(std::move(pattern), StallBody{}, 1);
    send(std::move(message));
    turn_until([&] { return service.held() == 1; });
  }
  void release() {
    service.release();
    settle();
  }

  // Sends the three messages of a drag without settling, so the caller can look at the state
  // before the service has answered.
  void drag(std::size_t from, std::size_t to) {
    send(msg::DragStart{own, page().tracks[from], from});
    send(msg::DragOver{to});
    send(toolkit::LeftRelease{});
  }
};

// The target is a position in the list after the track is taken out. Moving 0 to 2 first leaves 2,
// 3, 4, and inserting at index 2 gives 2, 3, 1, 4. A target past the end means the end, and a
// source past the end changes nothing.
TEST(ReorderTracks, CountsTheTargetWithoutTheMovedTrack) {
  const std::vector<ym_api::TrackSummary> tracks{{"1"}, {"2"}, {"3"}, {"4"}};
  EXPECT_THAT(ids_of(reorder_tracks(tracks, 0, 2)), ElementsAre(2, 3, 1, 4));
  EXPECT_THAT(ids_of(reorder_tracks(tracks, 3, 0)), ElementsAre(4, 1, 2, 3));
  EXPECT_THAT(ids_of(reorder_tracks(tracks, 1, 10)), ElementsAre(1, 3, 4, 2));
  EXPECT_THAT(ids_of(reorder_tracks(tracks, 7, 0)), ElementsAre(1, 2, 3, 4));
}

TEST_F(EditTest, ALikeShowsAtOnceAndIsTakenBackWhenItFails) {
  const auto track = open(album)[0];
  const auto before = liked();
  service.inject("*/likes/tracks/*", error(400), 1);
  send(msg::LikeTrack{track, true});
  // Checked before `settle`, so the new like is at the front while the request is still open.
  EXPECT_EQ(liked().front(), known::track);
  settle();
  EXPECT_EQ(toast(), "Couldn't change the like. Try again.");
  EXPECT_EQ(liked(), before);

  run(msg::LikeTrack{track, true});
  // Liking a liked track again has to leave the same list as the service's, without a second
  // entry.
  run(msg::LikeTrack{track, true});
  EXPECT_EQ(toast(), "Added to Liked tracks");
  EXPECT_EQ(liked(), service.account().liked_tracks);
}

TEST_F(EditTest, ADislikeUnlikesAndSkipsOnlyTheTrackThatPlays) {
  const auto tracks = open(album);
  run(msg::PlayTracks{tracks});
  run(msg::LikeTrack{tracks[0], true});
  // Neither disliking another track nor withdrawing a dislike from the playing one may skip it.
  run(msg::DislikeTrack{tracks[5], true});
  run(msg::DislikeTrack{tracks[0], false});
  EXPECT_TRUE(is_current(state(), tracks[0].id));

  run(msg::DislikeTrack{tracks[0], true});
  EXPECT_TRUE(is_current(state(), tracks[1].id));
  EXPECT_FALSE(is_liked(state(), tracks[0].id));
  EXPECT_THAT(service.account().disliked_tracks, Contains(known::track));

  // The two marks exclude each other in this direction as well: a like takes the dislike away.
  run(msg::LikeTrack{tracks[0], true});
  EXPECT_FALSE(state().liked_ids.disliked_tracks.contains(tracks[0].id));
}

TEST_F(EditTest, AListThatIsShownFollowsALikeWhetherItSucceedsOrNot) {
  const ym_api::PlaylistKey editorial{known::editorial_playlist.owner,
                                      known::editorial_playlist.kind};
  const auto& lists = state().collection;
  // A list that has not been loaded counts as 0, so that `before` can be read in any state.
  const auto size = [](const auto& list) { return list.value() ? list.value()->size() : 0; };
  const struct {
    Message show;
    Message like;
    std::function<std::size_t()> shown;
  } cases[] = {
      {msg::CollectionTab{LibraryTab::Albums}, msg::LikeAlbum{known::album, true},
       [&] { return size(lists.albums); }},
      {msg::CollectionTab{LibraryTab::Artists}, msg::LikeArtist{known::artist, true},
       [&] { return size(lists.artists); }},
      {msg::CollectionTab{LibraryTab::Clips}, msg::LikeClip{{.id = known::clip}, true},
       [&] { return size(lists.clips); }},
      {msg::CollectionTab{LibraryTab::Playlists}, msg::LikePlaylist{editorial, true},
       [&] { return lists.playlists.value()->liked.size(); }},
      {msg::Navigate{route::Podcasts{}}, msg::LikeAlbum{known::podcast, true},
       [&] { return size(lists.albums); }},
  };
  run(msg::Navigate{route::Collection{}});
  for (const auto& test : cases) {
    SCOPED_TRACE(test.like.debug_text());
    run(test.show);
    // Taken anew for each case, because the albums list serves both the first case and the
    // podcasts and has already grown by then.
    const auto before = test.shown();
    // Just one request fails, so the first like below is refused and the same message succeeds the
    // second time.
    service.inject("*/likes/*/add*", error(400), 1);
    run(test.like);
    EXPECT_EQ(test.shown(), before);
    run(test.like);
    EXPECT_THAT(toast(), EndsWith("added to your collection"));
    EXPECT_EQ(test.shown(), before + 1);
  }
  const auto& ids = state().liked_ids;
  EXPECT_TRUE(ids.albums.contains(known::album) && ids.artists.contains(known::artist));
  EXPECT_TRUE(ids.clips.contains(known::clip) && ids.playlists.contains(editorial));
}

TEST_F(EditTest, CreatesAPlaylistFromItsDialogUnlessTheNameIsBlank) {
  const auto track = open(album)[0];
  service.clear_requests();
  // A space and a no-break space: a name of nothing but such characters counts as blank.
  send(msg::OpenSheet{dialog::NewPlaylist{" \u00A0"}});
  run(msg::CreatePlaylist{});
  // `CreatePlaylist` while another dialog is open must not take that dialog's text for a name.
  // Both attempts end with the sheet closed and no request sent.
  send(msg::OpenSheet{dialog::Rename{own, "Another dialog"}});
  run(msg::CreatePlaylist{});
  EXPECT_FALSE(state().sheet);
  EXPECT_THAT(service.requests(), IsEmpty());

  send(msg::OpenSheet{dialog::NewPlaylist{.add = track}});
  // The braces show that the name is not treated as a format string when the message is built, and
  // the outer spaces that it is trimmed.
  send(msg::SheetText{" Night {} drive "});
  run(msg::CreatePlaylist{});
  EXPECT_EQ(toast(), "Created “Night {} drive” with the track");
  EXPECT_THAT(state().collection.playlists.value()->own,
              Contains(AllOf(Field(&ym_api::PlaylistSummary::title, "Night {} drive"),
                             Field(&ym_api::PlaylistSummary::track_count, 1))));
}

TEST_F(EditTest, TheShownPlaylistFollowsItsEdits) {
  const auto track = open(album)[0];
  const auto count = open(own_page).size();
  run(msg::AddToPlaylist{own, track});
  EXPECT_EQ(toast(), "Added to “Late Trains”");
  // One track more, and the same order as the service has, so the page shows the addition where it
  // was really made.
  EXPECT_THAT(shown(), AllOf(SizeIs(count + 1), Eq(stored())));

  send(msg::OpenSheet{dialog::Rename{own, "Early Trains "}});
  run(msg::RenamePlaylist{});
  run(msg::SetPlaylistPublic{own, true});
  EXPECT_EQ(page().info.playlist.title, "Early Trains");
  EXPECT_TRUE(page().info.playlist.is_public);

  // Names the row and the track that is expected there; the count returns to what it was before
  // the addition.
  run(msg::RemoveFromPlaylist{own, 2, page().tracks[2].id});
  EXPECT_THAT(shown(), AllOf(SizeIs(count), Eq(stored())));
}

TEST_F(EditTest, ADraggedOrderShowsAtOnceAndIsTakenBackWhenTheMoveFails) {
  const auto before = ids_of(open(own_page));
  service.clear_requests();
  // Dropping a track where it came from is no move and must cost no request.
  drag(1, 1);
  settle();
  EXPECT_THAT(service.requests(), IsEmpty());

  service.inject("*/change", error(400), 1);
  drag(0, 2);
  // Before any answer, the track from row 0 is already in row 2. The refusal then has to bring
  // back the whole earlier order.
  EXPECT_EQ(shown()[2], before[0]);
  settle();
  EXPECT_EQ(toast(), "Couldn't move the track. Try again.");
  EXPECT_EQ(shown(), before);

  drag(0, 2);
  // Remembers the order shown right after the drop, which the service has to reach by itself.
  const auto dropped = shown();
  settle();
  EXPECT_EQ(stored(), dropped);
}

TEST_F(EditTest, RemovesNothingWhenAnotherTrackHasTakenThePlace) {
  const auto tracks = open(own_page);
  // Reverses the playlist behind the application's back, so row 0 on the service no longer holds
  // the track that the page shows there. The removal is refused, and the page then takes on the
  // service's order with no track lost.
  service.change_account([](Account& account) {
    std::ranges::reverse(
        std::ranges::find(account.playlists, known::own_playlist, &Playlist::key)->tracks);
  });
  run(msg::RemoveFromPlaylist{own, 0, tracks[0].id});
  EXPECT_EQ(toast(), "Couldn't remove the track. Try again.");
  EXPECT_THAT(shown(), AllOf(SizeIs(tracks.size()), Eq(stored())));
}

TEST_F(EditTest, QuickEditsAllSucceedInOrderAndThePageNeverGoesBackOrBlank) {
  const auto added = open(album);
  auto expected = ids_of(open(own_page));
  // Rows count in the list as it is at that moment. The first removal shows at once, so the second
  // one's row 4 is what was row 5 at the start, and `expected` shrinks in the same way.
  for (const std::size_t row : {1, 4}) {
    send(msg::RemoveFromPlaylist{own, row, page().tracks[row].id});
    expected.erase(expected.begin() + row);
  }
  send(msg::MovePlaylistTrack{own, page().tracks[1], 1, 0});
  // Moving row 1 to row 0 is the same as swapping the first two.
  std::swap(expected[0], expected[1]);
  const auto before_adding = expected;
  for (const auto& track : added) {
    send(msg::AddToPlaylist{own, track});
    expected.push_back(std::stoull(track.id));
  }
  // Additions are not shown until the service has them. The first change seen has to be the
  // complete final list: a page with some of the tracks, or one from before the earlier edits,
  // would end the loop and fail the comparison.
  turn_until([&] { return shown() != before_adding; });
  EXPECT_EQ(shown(), expected);
  EXPECT_EQ(stored(), expected);
}

TEST_F(EditTest, APageFromBeforeAnEditNeverReplacesTheOneFromAfterIt) {
  const auto track = open(album)[0];
  const auto count = stored().size();
  // The playlist is loaded for playing, and the held answer still has the old tracks.
  send_and_stall(msg::PlayRoute{own_page}, "*/playlists/1001");
  send(msg::AddToPlaylist{own, track});
  turn_until([&] { return current_entry(state().queue); });
  // The queue has the added track although the first answer is still held, so playback was started
  // from a newer page.
  EXPECT_EQ(state().queue.order.size(), count + 1);
  // Now the old answer arrives last, and it must be ignored.
  release();
  EXPECT_EQ(shown(), stored());
}

TEST_F(EditTest, ALikeOutlastsAListThatWasAlreadyOnItsWay) {
  const auto tracks = open(album);
  const auto& app = state();
  const auto count = [](const auto& list) { return list.value() ? list.value()->size() : 0; };
  // A copy, so the sizes compared below remain those from before the likes.
  const auto account = service.account();
  const struct {
    Message load;
    std::string pattern;
    Message like;
    std::function<bool()> shows;
  } cases[] = {
      {msg::LoadLiked{}, "*/likes/tracks", msg::LikeTrack{tracks[0], true},
       [&] { return is_liked(app, tracks[0].id); }},
      {msg::LoadLikedIds{}, "*/dislikes/tracks", msg::DislikeTrack{tracks[1], true},
       [&] { return app.liked_ids.disliked_tracks.contains(tracks[1].id); }},
      {msg::CollectionTab{LibraryTab::Artists}, "*/likes/artists",
       msg::LikeArtist{known::artist, true},
       [&] { return count(app.collection.artists) > account.liked_artists.size(); }},
      {msg::CollectionTab{LibraryTab::Clips}, "*/likes/clips",
       msg::LikeClip{{.id = known::clip}, true},
       [&] { return count(app.collection.clips) > account.liked_clips.size(); }},
  };
  run(msg::Navigate{route::Collection{}});
  // Drops the loaded list, so the first case begins with one that is still to be loaded.
  state().collection.liked = {};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.like.debug_text());
    send_and_stall(test.load, test.pattern);
    send(test.like);
    // Waits until the change is visible while the older list is still held. Releasing that list,
    // which lacks the change, then shows whether it wipes the change out.
    turn_until(test.shows);
    release();
    EXPECT_TRUE(test.shows());
  }
}

TEST_F(EditTest, ARefusedLikeDoesNotTakeTheNextOneWithIt) {
  const auto tracks = open(album);
  service.inject("*/likes/tracks/*", error(400), 1);
  // Sent without settling, so the second like is made while the first is unanswered. Undoing the
  // first by restoring the state from before it would lose the second too.
  send(msg::LikeTrack{tracks[0], true});
  run(msg::LikeTrack{tracks[1], true});
  EXPECT_FALSE(is_liked(state(), tracks[0].id));
  EXPECT_TRUE(is_liked(state(), tracks[1].id));
}

// The refusal makes the application load the list again, and that answer is held while the next
// change is sent. It knows nothing of the next change, and the refused one must not come back when
// the two are reconciled.
TEST_F(EditTest, ARefusedLikeStaysTakenBackWhenAnotherComesDuringTheReload) {
  const auto tracks = open(album);
  run(msg::Navigate{route::Collection{}});
  run(msg::CollectionTab{LibraryTab::Clips});
  const auto& lists = state().collection;
  // A clip that is liked from the start, so the second case follows a refused like with an unlike.
  // `at` throws if the account has none.
  const auto liked_clip = service.account().liked_clips.at(0);
  const struct {
    std::string list;
    Message refused;
    Message next;
    std::function<std::vector<Id>()> shown;
    std::function<std::vector<Id>()> stored;
  } cases[] = {
      {"tracks", msg::LikeTrack{tracks[0], true}, msg::LikeTrack{tracks[1], true},
       [&] { return liked(); }, [&] { return service.account().liked_tracks; }},
      {"clips", msg::LikeClip{{.id = known::clip}, true}, msg::LikeClip{{.id = liked_clip}, false},
       [&] {
         std::vector<Id> ids;
         for (const auto& clip : *lists.clips.value()) ids.push_back(clip.id);
         return ids;
       },
       [&] { return service.account().liked_clips; }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.list);
    // Two injections for two addresses: the first refuses the change itself and the second stalls
    // the list that is read after it.
    service.inject("*/likes/" + test.list + "/add*", error(400), 1);
    send_and_stall(test.refused, "*/likes/" + test.list);
    send(test.next);
    release();
    EXPECT_EQ(test.shown(), test.stored());
  }
}

TEST_F(EditTest, ACreationThatFailsHalfWayLeavesNoPlaylistAndTheLibraryOutlastsAnOutage) {
  const auto own_count = [&] { return state().collection.playlists.value()->own.size(); };
  const auto before = own_count();
  const auto stored_before = service.account().playlists.size();
  const auto track = open(album)[0];
  // The playlist is created first and the track is added by a separate change, which is the
  // request that fails here. The empty playlist has to be gone from both the application and the
  // service afterwards.
  service.inject("*/change", error(400), 1);
  send(msg::OpenSheet{dialog::NewPlaylist{"Half made", track}});
  run(msg::CreatePlaylist{});
  EXPECT_EQ(toast(), "Couldn't create the playlist. Try again.");
  EXPECT_EQ(own_count(), before);
  EXPECT_EQ(service.account().playlists.size(), stored_before);

  // This pattern matches every address, so the edit fails and so does any reload after it. The
  // playlists that were loaded before have to stay.
  service.inject("*", error(400));
  run(msg::AddToPlaylist{own, track});
  EXPECT_TRUE(state().collection.playlists.value());
}

TEST_F(EditTest, DeletingTheShownPlaylistLoadsThePageBeforeIt) {
  run(msg::Navigate{route::Collection{}});
  run(msg::CollectionTab{LibraryTab::Albums});
  open(own_page);
  // The like is made while the albums list is out of sight. Deleting the playlist leads back to
  // that list, which has to be loaded when it is shown again.
  run(msg::LikeAlbum{known::album, true});
  run(msg::DeletePlaylist{own});
  EXPECT_EQ(toast(), "Deleted “Late Trains”");
  EXPECT_EQ(state().navigation.current, Route(route::Collection{}));
  EXPECT_TRUE(state().collection.albums.value());
  EXPECT_FALSE(state().page_cache.contains(own_page));
  EXPECT_THAT(state().collection.playlists.value()->own,
              Not(Contains(Field(&ym_api::PlaylistSummary::id, own))));
}

TEST_F(EditTest, ADeletedPlaylistLeavesThePageCacheAtOnceAndIsNotFetchedAgain) {
  open(own_page);
  // With no earlier page to return to, the deleted playlist stays the current route, the case in
  // which a refetch would be most likely.
  state().navigation.back.clear();
  send_and_stall(msg::DeletePlaylist{own}, "*/delete");
  // The service's answer is still held, so the page has gone on the strength of the request alone.
  EXPECT_FALSE(state().page_cache.contains(own_page));

  // Forgets the requests made so far, including the one that opened the page, so that the last
  // check counts just those after the deletion.
  service.clear_requests();
  release();
  EXPECT_EQ(toast(), "Deleted “Late Trains”");
  EXPECT_EQ(state().navigation.current, own_page);
  EXPECT_FALSE(state().page_cache.contains(own_page));
  EXPECT_THAT(service.requests("*/playlists/" + std::to_string(own.kind)), IsEmpty());
}

}  // namespace
}  // namespace app
