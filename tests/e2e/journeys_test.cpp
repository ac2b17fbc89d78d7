// Long walks through the program, judged by the service, the sound, the keyring and the files.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/files.hpp"
#include "base/text.hpp"
#include "e2e/journey.hpp"
#include "e2e/places.hpp"

namespace e2e {
namespace {

using namespace testing;
using stand_in::Id;
namespace known = stand_in::known;

// The known album's. The first is encrypted FLAC, the second encrypted FLAC in MP4.
constexpr Id track_in_row(int row) {
  // Rows count from 0 and the album's ids are consecutive.
  return known::track + row;
}

TEST_F(Journey, SignsInPlaysLosslessAndRemembersUntilSignedOut) {
  start();
  await({"Restored(SignedOut)"});
  click(place::get_code);
  await({"CodeReady(Ok"});
  service.grant_device_code();
  await_home();
  // The entry is waited for, since the lists may arrive before the credentials are stored.
  await_that("the keyring entry", [&] { return keyring.secret().has_value(); });

  // At full volume the samples reach the sound server untouched.
  press({"ctrl+comma"});
  await({"AccountRefreshed"});
  click(place::lossless);
  click(place::light);
  for (int step = 0; step < 7; ++step) press({"ctrl+Up"});
  // The line break after the 1 makes sure that the number ends there, so a volume such as 1.5
  // would not match.
  await_that("the saved settings", [] {
    return Matches(
        AllOf(HasSubstr(R"("lossless")"), HasSubstr(R"("light")"), HasSubstr("\"volume\": 1\n")))(
        base::read_file(settings_file()).value_or(""));
  });

  open_known_album();
  // Created before the click, or the first samples could go by unheard.
  Listener first = listen_for(track_in_row(0));
  click(place::track_row(0));
  await_sound(first, 0);
  // The earliest sound heard lies within the first second, so playback began at the start of the
  // track.
  EXPECT_LT(first.heard().front(), 1);

  // Playing alone never skips a stretch of the track, nor goes back in it.
  press({"space"});
  // From here the track stands still, so the two seeks that follow leave no sound between them.
  await_player("Paused", track_in_row(0));
  playerctl({"position", "60"});
  // playerctl and the keyboard reach the program by different ways, with no order between them.
  // Without this wait the key's seek could be applied before the one to 60.
  await({"Player(Seek(60s))"});
  // The key moves ten seconds on, from 60 to 70, and only then does playback resume.
  press({"shift+Right", "space"});
  await_sound(first, 70);
  EXPECT_THAT(first.heard(), Not(Contains(AllOf(Ge(60), Lt(70)))));
  EXPECT_THAT(first.heard(), Contains(AllOf(Ge(70), Lt(71))));
  // A fresh listener has no memory of what was heard before the seek.
  Listener again = listen_for(track_in_row(0));
  playerctl({"position", "20"});
  // The upper bound matters: sound that merely went on from 70 must not count as the jump back to
  // 20.
  await_sound(again, 20, 60);

  Listener second = listen_for(track_in_row(1));
  press({"ctrl+Right"});
  await_sound(second, 0);
  Listener third = listen_for(track_in_row(2));
  playerctl({"next"});
  await_sound(third, 0);
  await_player("Playing", track_in_row(2));

  const auto authorization =
      stand_in::value_of(service.requests("/get-file-info").at(0).headers, "authorization");
  // The header holds a scheme, a space and the token.
  const std::string token = authorization.value().substr(authorization->find(' ') + 1);
  EXPECT_THAT(keyring.secret(), Optional(HasSubstr(token)));
  // The trace is on during this run, so this shows that the token is not written there.
  EXPECT_FALSE(base::contains(program->errors(), token));
  quit();

  service.clear_requests();
  start();
  await_home();
  await_color(color::light_background, {place::blank_sidebar});
  open_known_album();
  Listener after_restart = listen_for(track_in_row(0));
  click(place::track_row(0));
  await_sound(after_restart, 0);
  // The stored credentials were enough: there was neither a sign-in nor a refresh.
  EXPECT_THAT(service.requests("/oauth/*"), IsEmpty());

  press({"ctrl+comma"});
  await({"AccountRefreshed"});
  click(place::sign_out);
  await({"SignedOut"});
  EXPECT_EQ(keyring.secret(), std::nullopt);
  await_title("Tulvo");
  quit();
}

TEST_F(Journey, LikesAnAlbumAndEditsAPlaylist) {
  store_credentials();
  start();
  await_home();
  open_known_album();
  await_title("Album · Tulvo");
  click(place::like_album);
  await({"Edited { result: Ok"});
  // The newest like stands first in the account.
  EXPECT_EQ(service.account().liked_albums.front(), known::album);

  // The spaces and the `&` have to come through the request unchanged.
  const std::string title = "Ferry songs & more";
  click(place::new_playlist);
  await({"OpenSheet"});
  submit(title);
  await({"Edited { result: Ok", "PlaylistsLoaded(Ok"});
  ASSERT_EQ(service.account().playlists.front().title, title);
  // Asks the service anew at each call, so it shows the state after the latest edit.
  const auto tracks = [&] { return service.account().playlists.front().tracks; };

  for (const int row : {0, 1, 2, 3}) {
    right_click(place::track_row(row));
    await({"OpenMenu"});
    // Down to "Add to playlist", and in its submenu past "New playlist…".
    press({"Down", "Down", "Down", "Down", "Down", "Right", "Down", "Return"});
    // The reloaded playlists are awaited too, so the next round's menu opens on a settled list.
    await({"Edited { result: Ok", "PlaylistsLoaded(Ok"});
  }
  const Id a = track_in_row(0), b = track_in_row(1), c = track_in_row(2), d = track_in_row(3);
  ASSERT_THAT(tracks(), ElementsAre(a, b, c, d));

  click(place::newest_playlist);
  await({"PageLoaded(Playlist"});
  drag(place::grip(0), place::grip(2));
  await({"Edited { result: Ok", "PageLoaded(Playlist"});
  // Dropping the first row on the third puts `a` behind `c`: a, b, c, d becomes b, c, a, d.
  ASSERT_THAT(tracks(), ElementsAre(b, c, a, d));

  // Row 1 now holds `c`, so removing it leaves b, a, d.
  right_click(place::track_row(1));
  await({"OpenMenu"});
  press({"Up", "Return"});  // The last entry is "Remove from this playlist".
  await({"Edited { result: Ok", "PageLoaded(Playlist"});
  EXPECT_THAT(tracks(), ElementsAre(b, a, d));
  quit();
}

TEST_F(Journey, MyWavePlaysAcrossARefillWithFeedbackAndLyrics) {
  constexpr int batch_size = 5;
  // `at` throws if the service has not handed out that many tracks yet.
  const auto served = [&](int index) { return service.account().sessions.at(0).served.at(index); };
  const auto feedback = [&] {
    std::vector<std::string> events;
    for (const auto& event : service.account().feedback) {
      // Keeps what precedes a colon. Without one, `find` gives `npos` and the whole text stays.
      const auto track = event.track.substr(0, event.track.find(':'));
      events.push_back(fmt::format("{} {} {}", event.type, track, event.batch));
    }
    return events;
  };
  std::vector<std::string> expected;
  // Records each awaited event in `expected` as well, for the comparison of the whole list after
  // the loop.
  const auto await_feedback = [&](std::string_view type, int index) {
    // The opening event names no track, which leaves two spaces in a row, just as in `feedback`.
    const auto track = type == "radioStarted" ? "" : std::to_string(served(index));
    // Batches count from 1: index 4 gives 4 / 5 + 1 = 1, and index 5, the first after the refill,
    // gives 2.
    expected.push_back(fmt::format("{} {} {}.{}", type, track, service.account().sessions[0].id,
                                   index / batch_size + 1));
    await_that(expected.back(), [&] { return std::ranges::count(feedback(), expected.back()); });
  };

  store_credentials();
  start();
  await_home();
  click(place::play_my_wave);
  await({"WaveBatch("});
  await_feedback("radioStarted", 0);

  // Every other track is played out.
  for (int index = 0; index < batch_size; ++index) {
    await_feedback("trackStarted", index);
    // The media controls have to show the new track first, or the skip or seek could still hit the
    // one before.
    await_player("Playing", served(index));
    const bool skipped = index % 2 == 1;
    // Indexes 1 and 3 are skipped. The others jump to 89 s of 90 and run out by themselves.
    skipped ? press({"ctrl+Right"}) : playerctl({"position", std::to_string(track_length - 1)});
    await_feedback(skipped ? "skip" : "trackFinished", index);
  }
  await_feedback("trackStarted", batch_size);
  // One opening, five starts with five endings, and the start after the refill make twelve events.
  // An extra or repeated one fails here.
  EXPECT_THAT(feedback(), UnorderedElementsAreArray(expected));

  // Reports of plays are not tied to the feedback, so they are waited for. The exact comparison
  // that follows also catches one too many.
  await_that("the reports", [&] { return service.account().plays.size() >= batch_size; });
  EXPECT_EQ(service.account().plays.size(), batch_size);
  for (int index = 0; index < batch_size; ++index) {
    // What a seek passes over has not been played.
    const bool played_out = index % 2 == 0;
    // The second field stays below 80 even for a track that ended, because the seek to 89 left
    // most of it unplayed. The third reaches 90 only where the track ran to its end.
    EXPECT_THAT(service.account().plays,
                Contains(FieldsAre(served(index), Lt(track_length - 10),
                                   Conditional(played_out, Ge(track_length), Lt(track_length)))));
  }

  int index = batch_size;
  // Which tracks the wave serves is read from the service, so skip on until one has synced lyrics.
  while (service.track(served(index)).lyrics != stand_in::Lyrics::Synced) {
    press({"ctrl+Right"});
    // Waiting for each start keeps `index` in step with the player.
    await_feedback("trackStarted", ++index);
  }
  await_player("Playing", served(index));
  click(place::lyrics_toggle);
  await({"LyricsLoaded"});
  await_color(color::accent, place::around(place::lyrics_toggle));
  std::optional<int> earlier;
  await_that("the next line to be sung", [&] {
    const auto line = display.find(color::sung_line, place::lyrics);
    // An empty optional is less than any value, so a moment without a sung line is no move. Seen
    // at 300, then not at all, then at 340: `earlier` stays 300 and the last look returns true.
    const bool moved_down = earlier && line > earlier;
    if (line) earlier = line;
    return moved_down;
  });

  // The last line is out of sight until the list scrolls.
  playerctl({"pause"});
  await_player("Paused", served(index));
  // Paused, the position stays where the seek puts it, so the last line remains the sung one while
  // the list scrolls.
  playerctl({"position", std::to_string(track_length - 1)});
  await_color(color::sung_line, place::end_of_lyrics);
  quit();
}

TEST_F(Journey, OutlivesOutagesAndSignsOutWhenTheTokenIsRevoked) {
  // Stands in for the settings clicks of the first journey. The volume is full so that the
  // listeners can recognise the samples.
  base::replace_file(settings_file(), R"({"quality": "lossless", "volume": 1})");
  store_credentials();
  const auto credentials = keyring.secret();
  // Every request is answered with a server error, which says nothing about the credentials, so
  // they must stay in the keyring.
  service.inject("*", stand_in::error(503));
  start();
  await({"Restored(Unreachable)"});
  EXPECT_EQ(keyring.secret(), credentials);
  service.clear_faults();
  click(place::try_again);
  await_home();

  open_known_album();
  click(place::track_row(0));
  // The next track has to be complete before the connection goes.
  await({"Prefetched"});

  // Without the network the next track is at hand, and the three after it fail.
  service.inject("*", stand_in::Drop{});
  Listener prefetched = listen_for(track_in_row(1));
  press({"ctrl+Right"});
  await_sound(prefetched, 0);
  press({"ctrl+Right"});
  // Row 1 plays from what was prefetched. Rows 2, 3 and 4 fail in turn, and playback stops on the
  // third failure.
  const Id last_tried = track_in_row(4);
  await_player("Paused", last_tried);

  service.clear_faults();
  {
    // The block ends this listener before the sound server it was made with is stopped.
    Listener resumed = listen_for(last_tried);
    press({"space"});
    await_sound(resumed, 0);
    playerctl({"position", "20"});
    // Makes sure that playback is past 20 s before the sound goes, which the check after the
    // restart relies on.
    await_sound(resumed, 21);
  }

  sound.reset();
  await_player("Paused", last_tried);
  sound.emplace();
  Listener picked_up = listen_for(last_tried);
  // No key is pressed: playback has to resume by itself once there is a sound server again.
  await_sound(picked_up, 0);
  // It resumes from where it was and not from the beginning.
  EXPECT_GE(picked_up.heard().front(), 20);
  await_player("Playing", last_tried);

  service.revoke_access_tokens();
  // With a valid refresh token left, the program could get a new access token and stay signed in.
  service.revoke_refresh_tokens();
  // Nothing tells the program of the revocation; it has to find out from a refused request.
  press({"ctrl+5"});
  await_color(color::accent, place::around(place::get_code));
  // Unlike the outage above, a refusal of the tokens does remove them.
  EXPECT_EQ(keyring.secret(), std::nullopt);
  await_that("playback to stop", [] {
    return test_support::execute({{"playerctl", "status"}}).output == "Stopped\n";
  });
  quit();
}

}  // namespace
}  // namespace e2e
