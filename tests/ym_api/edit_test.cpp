// The operations that change the collection and playlists, against the stand-in.

#include "ym_api/edit.hpp"

#include "support/waiting.hpp"
#include "ym_api/operations.hpp"

namespace ym_api {
namespace {

constexpr stand_in::Id a = 100101, b = 100102, c = 100103, d = 100104;
constexpr auto changed = "api: the playlist has changed since it was shown";

TrackSummary track(stand_in::Id id) {
  return {.id = std::to_string(id), .album = AlbumRef{known::album}};
}

// GoogleTest builds a new fixture for each test, so the tracks set in the constructor hold
// whatever an earlier test did to the playlist.
class Edits : public Operations {
protected:
  Edits() { set_tracks({a, b, c}); }

  // As another device would.
  void set_tracks(const Ids& ids) {
    server.change_account([&](auto& account) {
      // The own playlist must exist in the account, because the result of the search is
      // dereferenced directly.
      std::ranges::find(account.playlists, known::own_playlist, &stand_in::Playlist::key)->tracks =
          ids;
    });
  }
  Ids tracks() const { return server.playlist(known::own_playlist).tracks; }

  // The playlist becomes `ids` after the edit has read it and before its change arrives.
  Result<void> overtaken(Edit edit, const Ids& ids) {
    // Only the first change is held; if the edit plans again, its second change goes straight
    // through.
    server.inject("*/change", stand_in::Hold{}, 1);
    auto outcome = test_support::start(std::move(edit));
    // Once the change is held, the edit has certainly done its reading. Setting the tracks any
    // earlier could let it read the new list, and nothing would be overtaken.
    test_support::wait_for("the change", [&] { return server.held() == 1; });
    set_tracks(ids);
    server.release();
    return outcome.get();
  }

  const PlaylistKey key = key_of(known::own_playlist);
};

TEST_F(Edits, LikesAreSetAndTakenBack) {
  const auto check = [&](auto edit, auto argument, auto list, auto id) {
    for (const bool like : {true, false}) {
      ok(edit(client, argument, like));
      // `like` converts to 1 or 0, so a liked id must be listed exactly once and be gone after the
      // second round.
      EXPECT_EQ(std::ranges::count(server.account().*list, id), like);
    }
  };
  using stand_in::Account;
  check(like_track, "100101:1001", &Account::liked_tracks, known::track);
  check(dislike_track, "100101:1001", &Account::disliked_tracks, known::track);
  check(like_album, known::album, &Account::liked_albums, known::album);
  check(like_artist, known::artist, &Account::liked_artists, known::artist);
  check(like_clip, known::clip, &Account::liked_clips, known::clip);
  check(like_playlist, key_of(known::editorial_playlist), &Account::liked_playlists,
        known::editorial_playlist);
}

TEST_F(Edits, AnUnacknowledgedEditFails) {
  // All of these arrive as successful answers, yet none confirms the edit, and the error quotes
  // the answer it got.
  for (const std::string answer : {R"("no")", "{}", R"({"revision":null})", "null"}) {
    server.inject("*/add-multiple", result(answer), 1);
    server.inject("*/name", result(answer), 1);
    server.inject("*/change", result(answer), 1);
    server.inject("*/create", result(answer), 1);
    const auto wanted = "api: the api did not acknowledge the mutation: " + answer;
    EXPECT_EQ(failure(like_album(client, known::album, true)), wanted);
    EXPECT_EQ(failure(rename_playlist(client, key, "New")), wanted);
    EXPECT_EQ(failure(add_to_playlist(client, key, track(d))), wanted);
    EXPECT_EQ(failure(create_playlist(client, "New", std::nullopt)), wanted);
  }
}

TEST_F(Edits, TheStatusAloneAcknowledgesALikedClip) {
  // The body is not even JSON, but for clips success is judged by the status; the 400 below fails.
  server.inject("*/clips/add", stand_in::Answer{200, "done"}, 1);
  ok(like_clip(client, known::clip, true));
  fail_once("*/clips/add", 400);
  EXPECT_THAT(failure(like_clip(client, known::clip, true)), HasSubstr("bad request"));
}

TEST_F(Edits, APlaylistIsCreatedChangedAndDeleted) {
  const auto before = server.account().playlists.size();
  ok(create_playlist(client, "Дорога & дом", track(d)));
  // This copy keeps `created` and its key valid while the account changes; the current title and
  // visibility are read from the server again.
  const auto playlists = server.account().playlists;
  const auto created = std::ranges::find(playlists, "Дорога & дом", &stand_in::Playlist::title);
  ASSERT_NE(created, playlists.end());
  EXPECT_THAT(created->tracks, ElementsAre(d));
  EXPECT_FALSE(created->is_public);

  ok(rename_playlist(client, key_of(created->key), "Home"));
  ok(set_playlist_visibility(client, key_of(created->key), true));
  EXPECT_EQ(server.playlist(created->key).title, "Home");
  EXPECT_TRUE(server.playlist(created->key).is_public);

  ok(delete_playlist(client, key_of(created->key)));
  EXPECT_THAT(server.account().playlists, SizeIs(before));
}

TEST_F(Edits, ANewPlaylistWhoseTrackCannotBeAddedIsTakenBack) {
  const auto before = server.account().playlists.size();
  const stand_in::Fault faults[] = {stand_in::error(503), stand_in::CutBody{}};
  for (const auto& fault : faults) {
    // Creating with a track takes two requests, and the fault hits the second, when the playlist
    // already exists. It has to be deleted again to bring the count back.
    server.inject("*/change", fault, 1);
    EXPECT_FALSE(run(create_playlist(client, "New", track(d))));
    EXPECT_EQ(server.account().playlists.size(), before);
  }
}

TEST_F(Edits, AnotherUsersKeyNeverTouchesTheOwnPlaylistOfThatKind) {
  // The kind is the same and only the user differs. An edit that dropped the user id would delete
  // the own playlist.
  EXPECT_FALSE(run(delete_playlist(client, {known::second_uid, key.kind})));
  EXPECT_THAT(tracks(), ElementsAre(a, b, c));
}

TEST_F(Edits, TracksAreAddedMovedAndRemovedByIndex) {
  ok(add_to_playlist(client, key, track(a)));
  EXPECT_THAT(tracks(), ElementsAre(a, b, c, a));
  // The target index counts after the track is taken out: a, b, c, a without index 1 is a, c, a,
  // and inserting b at 3 puts it at the end.
  ok(move_playlist_track(client, key, track(b), 1, 3));
  EXPECT_THAT(tracks(), ElementsAre(a, c, a, b));
  ok(move_playlist_track(client, key, track(c), 1, 0));
  EXPECT_THAT(tracks(), ElementsAre(c, a, a, b));
  // Two copies of a stand at 1 and 2, so the id alone would not tell which to remove; the index
  // does, and the id confirms it.
  ok(remove_playlist_track(client, key, 2, track(a).id));
  EXPECT_THAT(tracks(), ElementsAre(c, a, b));
  EXPECT_THAT(server.requests("*/change"), SizeIs(4));

  set_tracks({a, known::missing});
  // An entry for a missing track can still be removed by its index and id.
  ok(remove_playlist_track(client, key, 1, "999"));
  EXPECT_THAT(tracks(), ElementsAre(a));
}

TEST_F(Edits, NothingIsSentWhenTheEntryIsNotTheTrackThatWasShown) {
  // Index 0 holds a and not b, and index 3 lies past the end of three tracks. The moves fail
  // likewise, the last because its target may be 2 at most.
  EXPECT_EQ(failure(remove_playlist_track(client, key, 0, track(b).id)), changed);
  EXPECT_EQ(failure(remove_playlist_track(client, key, 3, track(c).id)), changed);
  EXPECT_EQ(failure(move_playlist_track(client, key, track(b), 0, 2)), changed);
  EXPECT_EQ(failure(move_playlist_track(client, key, track(a), 0, 3)), changed);
  EXPECT_THAT(server.requests("*/change"), IsEmpty());
}

TEST_F(Edits, AnOvertakenChangeIsPlannedAgain) {
  // Planned for three tracks, the addition must be worked out again for the single one now there,
  // which gives a, d.
  EXPECT_TRUE(overtaken(add_to_playlist(client, key, track(d)), {a}));
  EXPECT_THAT(tracks(), ElementsAre(a, d));

  // The track a has moved to index 1 and index 0 holds b, so the second plan gives up instead of
  // removing the wrong track or searching for the right one.
  EXPECT_FALSE(overtaken(remove_playlist_track(client, key, 0, track(a).id), {b, a, d}));
  EXPECT_THAT(tracks(), ElementsAre(b, a, d));
}

// Sent again, a change would be refused as stale and planned anew: a track added twice, or the
// next copy of it removed.
TEST_F(Edits, AChangeWhoseAnswerIsLostFailsAndIsMadeOnce) {
  const struct {
    Ids before;
    // A function and not a ready edit, so that each edit is created only after its own tracks are
    // set.
    std::function<Edit()> edit;
    Ids after;
  } cases[] = {
      {{a, b, c}, [&] { return add_to_playlist(client, key, track(d)); }, {a, b, c, d}},
      {{a, a, b}, [&] { return remove_playlist_track(client, key, 0, track(a).id); }, {a, b}},
      {{a, b, a}, [&] { return move_playlist_track(client, key, track(a), 0, 2); }, {b, a, a}},
  };
  for (const auto& [before, edit, after] : cases) {
    set_tracks(before);
    server.clear_requests();
    server.inject("*/change", stand_in::LoseAnswer{}, 1);
    EXPECT_EQ(failure(edit()), "network: the connection closed without an answer");
    // Together with the tracks below, this shows that the change took effect although the caller
    // was told it failed.
    EXPECT_THAT(server.requests("*/change"), SizeIs(1));
    EXPECT_EQ(tracks(), after);
  }
}

TEST_F(Edits, OnlyAStaleRevisionIsTriedAgainAndOnlyOnce) {
  for (const auto& [status, attempts] : {std::pair(409, 2), std::pair(412, 2), std::pair(503, 1)}) {
    server.clear_requests();
    // Injected without a count, the fault also meets the second attempt and lasts until
    // `clear_faults`. A stale revision, 409 or 412, thus gives two changes, and a 503 just one.
    server.inject("*/change", stand_in::error(status));
    EXPECT_FALSE(run(add_to_playlist(client, key, track(d))));
    EXPECT_THAT(server.requests("*/change"), SizeIs(attempts)) << status;
    server.clear_faults();
  }
}

}  // namespace
}  // namespace ym_api
