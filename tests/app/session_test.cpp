// Starting, signing in and signing out.
#include <gmock/gmock.h>

#include "app/fixture/scenario.hpp"
#include "support/daemons.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;
using namespace stand_in;
using namespace testing;
using test_support::Scenario;

struct SessionTest : Test, Scenario {
  template <class Phase>
  bool in_phase() {
    return std::holds_alternative<Phase>(state().session);
  }
  // std::get throws when the session is in another phase, so a test that reads the screen too
  // early fails instead of reading rubbish.
  SignInScreen& screen() { return std::get<phase::SignIn>(state().session).screen; }
  PendingCode& pending() { return std::get<PendingCode>(screen().phase); }
  bool idle() { return std::holds_alternative<SignInScreen::Idle>(screen().phase); }
  // Ticks with the very moment the app has set for its next poll, so tests need not wait for the
  // interval in real time.
  void poll() { run(msg::sign_in::Tick{pending().next_poll}); }
};

struct StoredSessionTest : SessionTest {
  // Writes the token in the JSON form the app reads at the start, so boot() can sign in without
  // the screen.
  void store_token() { keyring.store(R"({"access_token":")" + service.token() + R"("})"); }

  // Must stay above the keyring, which is built on this bus and has to be destroyed before it.
  test_support::PrivateBus bus;
  test_support::KeyringDaemon keyring{bus};
};

TEST_F(StoredSessionTest, SignsInByCodeStaysSignedInAndSignsOut) {
  boot();
  run(msg::sign_in::GetCode{});
  poll();
  // An unanswered code ends the poll but not the wait: the flag drops, so the next tick may ask
  // again.
  EXPECT_FALSE(pending().polling);
  service.grant_device_code();
  poll();
  ASSERT_TRUE(signed_in(state()));

  // The second boot has only the keyring to go by, so it shows that signing in by code stored the
  // credentials.
  boot();
  ASSERT_TRUE(signed_in(state()));
  EXPECT_EQ(signed_in(state())->account.uid, known::uid);
  const auto& app = state();
  EXPECT_TRUE(app.collection.liked.value() && app.collection.playlists.value());
  EXPECT_TRUE(app.browse.home.value() && app.browse.recent.value() && app.browse.genres.value());
  EXPECT_TRUE(app.wave_page.settings.value() && app.wave_page.stations.value());
  EXPECT_EQ(app.liked_ids.albums.size(), service.account().liked_albums.size());

  run(msg::SignOut{});
  EXPECT_TRUE(in_phase<phase::SignIn>());
  EXPECT_EQ(keyring.secret(), std::nullopt);
}

TEST_F(StoredSessionTest, AnOutageAtTheStartKeepsTheSignIn) {
  store_token();
  service.inject("*", error(503));
  boot();
  EXPECT_TRUE(in_phase<phase::Offline>());

  service.clear_faults();
  // Sent without settling, so that the Checking phase can be seen before the answer arrives.
  send(msg::Restore{});
  EXPECT_TRUE(in_phase<phase::Checking>());
  settle();
  EXPECT_TRUE(signed_in(state()));
}

TEST_F(StoredSessionTest, ARevokedTokenSignsOutWithoutAToast) {
  // The refusal must have the same result whichever request meets it: loading, opening a page,
  // changing a like or starting a wave.
  const Message requests[] = {
      msg::LoadHome{}, msg::Navigate{route::Settings{}}, msg::Navigate{route::Album{known::album}},
      msg::LikeAlbum{known::album, true}, msg::PlayWave{std::string(ym_api::my_wave_id)}};
  for (const auto& request : requests) {
    SCOPED_TRACE(request.debug_text());
    // The round before has ended signed out with an empty keyring, so each one needs the token
    // stored again.
    store_token();
    boot();
    service.revoke_access_tokens();
    run(request);
    EXPECT_TRUE(in_phase<phase::SignIn>());
    EXPECT_EQ(keyring.secret(), std::nullopt);
    EXPECT_EQ(toast(), "");
  }
}

TEST_F(StoredSessionTest, ARefusedTokenLeavesWhatAnotherInstanceHasRenewed) {
  store_token();
  boot();
  const std::string renewed = R"({"access_token":"renewed-elsewhere","refresh_token":"r"})";
  // Stored after boot(), so the app still works with the old token. When that is refused, the
  // keyring holds something else, and deleting it would sign out the instance that renewed it.
  keyring.store(renewed);
  service.revoke_access_tokens();
  run(msg::LoadHome{});
  EXPECT_TRUE(in_phase<phase::SignIn>());
  EXPECT_EQ(keyring.secret(), renewed);
}

TEST_F(StoredSessionTest, TheUsersSignOutForgetsWhatAnotherInstanceHasRenewed) {
  const std::string renewed = R"({"access_token":"renewed-elsewhere","refresh_token":"r"})";
  // Unlike a refused token, a sign-out by the user clears the keyring whatever it holds. The
  // outage in the second round makes boot() end on the offline screen, and it is lifted before
  // signing out.
  for (const bool offline : {false, true}) {
    SCOPED_TRACE(offline ? "from the offline screen" : "from the settings");
    store_token();
    if (offline) service.inject("*", error(503));
    boot();
    service.clear_faults();
    keyring.store(renewed);
    run(msg::SignOut{});
    EXPECT_TRUE(in_phase<phase::SignIn>());
    EXPECT_EQ(keyring.secret(), std::nullopt);
  }
}

TEST_F(StoredSessionTest, APastedTokenIsTrimmedAndARejectedOneIsForgotten) {
  boot();
  // Only white space, so nothing is left after trimming, and the press is passed over without an
  // error.
  send(msg::sign_in::TokenChanged{" \t"});
  run(msg::sign_in::UseToken{});
  EXPECT_EQ(screen().error, std::nullopt);

  send(msg::sign_in::TokenChanged{"wrong"});
  send(msg::sign_in::UseToken{});
  EXPECT_TRUE(in_phase<phase::SigningIn>());
  settle();
  EXPECT_THAT(screen().error, Optional(StartsWith("Yandex didn't accept that token.")));
  // After a rejection the token field stays open for another try, but the wrong text is gone from
  // it.
  EXPECT_TRUE(screen().show_token);
  EXPECT_EQ(screen().token, "");
  EXPECT_EQ(keyring.secret(), std::nullopt);

  send(msg::sign_in::TokenChanged{"  " + service.token() + "\n"});
  run(msg::sign_in::UseToken{});
  EXPECT_TRUE(signed_in(state()));
}

TEST_F(SessionTest, PollsOneAtATimeAndNoSoonerThanTheInterval) {
  boot();
  run(msg::sign_in::GetCode{});
  const auto first = pending().next_poll;
  EXPECT_EQ(first - pending().started_at, pending().code.interval);
  // One millisecond before the time set, no request may go out.
  run(msg::sign_in::Tick{first - 1ms});
  EXPECT_THAT(service.requests("*/token"), IsEmpty());

  // Holding the first poll keeps it in flight while the second tick comes, which is what shows
  // that polls don't overlap.
  service.inject("*/token", Hold{}, 1);
  send(msg::sign_in::Tick{first});
  send(msg::sign_in::Tick{first + 1s});
  // Waits until the poll has really reached the service; releasing any earlier could let it slip
  // past the hold.
  turn_until([&] { return service.held() == 1; });
  service.release();
  settle();
  EXPECT_THAT(service.requests("*/token"), SizeIs(1));
  EXPECT_GT(pending().next_poll, first);

  // Without a count the fault stays on, so this poll loses its connection. The code must remain on
  // the screen, since it may still be confirmed later.
  service.inject("*/token", Drop{});
  poll();
  EXPECT_FALSE(idle()) << "a lost network is waited out";
}

TEST_F(SessionTest, TheLatePollOfACancelledCodeIsDropped) {
  boot();
  run(msg::sign_in::GetCode{});
  service.inject("*/token", Hold{}, 1);
  send(msg::sign_in::Tick{pending().next_poll});
  turn_until([&] { return service.held() == 1; });
  // The old poll is still held when its code is cancelled and a new one requested, so its answer
  // will find a PendingCode that isn't its own.
  send(msg::sign_in::Cancel{});
  send(msg::sign_in::GetCode{});
  turn_until([&] { return std::holds_alternative<PendingCode>(screen().phase); });
  // Remembered to show that the late answer neither moves the new code's schedule nor marks it as
  // polling.
  const auto next_poll = pending().next_poll;

  service.grant_device_code();
  service.release();
  settle();
  ASSERT_TRUE(in_phase<phase::SignIn>());
  EXPECT_EQ(pending().next_poll, next_poll);
  EXPECT_FALSE(pending().polling);
  // The new code still works: its own poll picks up the grant.
  poll();
  EXPECT_TRUE(signed_in(state()));
}

TEST_F(SessionTest, AWaitEndsWhenDeclinedExpiredOrCancelled) {
  boot();
  run(msg::sign_in::GetCode{});
  service.decline_device_code();
  poll();
  EXPECT_THAT(screen().error, Optional(StartsWith("Access was declined")));

  run(msg::sign_in::GetCode{});
  EXPECT_EQ(screen().error, std::nullopt);
  const auto expiry = pending().started_at + pending().code.expires_in;
  // The end is exclusive: one second before it the wait goes on with 1s left, and a tick at the
  // exact moment ends it.
  run(msg::sign_in::Tick{expiry - 1s});
  EXPECT_EQ(time_left(pending()), 1s);
  run(msg::sign_in::Tick{expiry});
  EXPECT_THAT(screen().error, Optional(StartsWith("The code expired")));

  run(msg::sign_in::GetCode{});
  send(msg::sign_in::Cancel{});
  // A grant that arrives after the user has cancelled must not sign in.
  run(msg::sign_in::Polled{ym_api::Granted{{.access_token = service.token()}}});
  EXPECT_TRUE(idle());
}

TEST_F(SessionTest, CopiesTheCodeAndRefusesToOpenAnAddressThatIsNotWeb) {
  boot();
  // The code is handed to the app directly, so the test can choose an address that is not a web
  // page.
  send(msg::sign_in::CodeReady{
      ym_api::DeviceCode{"ABCD1234", "file:///etc/passwd", "secret", 300s, 60s}});
  send(msg::sign_in::CopyCode{});
  EXPECT_THAT(window.actions, ElementsAre("copy ABCD1234"));
  send(msg::sign_in::Tick{pending().started_at + 1s});
  EXPECT_TRUE(just_copied(pending()));
  // The note that the code was copied still shows at one second and is gone at two.
  send(msg::sign_in::Tick{pending().started_at + 2s});
  EXPECT_FALSE(just_copied(pending()));

  send(msg::sign_in::OpenPage{});
  // The address goes into the message so the user can open it by hand, and the code stays pending
  // for that.
  EXPECT_EQ(screen().error, "Couldn't open your browser. Go to file:///etc/passwd yourself.");
  EXPECT_FALSE(idle());
}

TEST_F(SessionTest, SigningOutDropsWhatIsTheUsersAndKeepsTheSettings) {
  sign_in();
  // Fills the state with something of each sort first: a setting to keep, and a queue, a page and
  // a panel to drop.
  run(msg::SetAppearance{Appearance::Light});
  run(msg::PlayTracks{open(route::Album{known::album})});
  run(msg::ToggleDrawer{PanelTab::Lyrics});
  EXPECT_EQ(app_title(state()), "Album · Tulvo");

  // Set by hand to stand for a play that is still waiting for its page; it must not outlive the
  // session.
  state().pending_play = msg::PlayRoute{route::Artist{known::artist}};
  run(msg::SignOut{});
  const auto& app = state();
  EXPECT_EQ(app_title(app), "Tulvo");
  EXPECT_TRUE(app.navigation.back.empty() && app.page_cache.empty() && app.lyrics.empty());
  EXPECT_FALSE(current_entry(app.queue) || app.panel || app.collection.liked.value());
  EXPECT_THAT(app.liked_ids.albums, IsEmpty());
  EXPECT_EQ(app.theme, style::Theme::Light);

  service.clear_requests();
  // Signed out, these messages must neither reach the service nor leave traces, such as a home
  // page marked as loading for good or a like that was never sent.
  for (const Message& message : std::vector<Message>{msg::LoadHome{}, msg::LikeAlbum{1, true},
                                                     msg::PlayRoute{route::Album{known::album}},
                                                     msg::CoverWanted{service.files_url()}}) {
    run(message);
  }
  EXPECT_THAT(service.requests(), IsEmpty());
  EXPECT_FALSE(app.browse.home.loading() || app.pending_play || app.liked_ids.albums.contains(1));
}

TEST_F(SessionTest, LateAnswersOfAnEndedSessionLeaveTheNextAlone) {
  // The late answer is either the first user's likes or a refusal of the first user's token. The
  // likes must not mix with the second user's, and the refusal must not sign the second user out.
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "answered");
    sign_in();
    service.inject("*/likes/tracks", Hold{}, 1);
    send(msg::LoadLiked{});
    turn_until([&] { return service.held() == 1; });
    send(msg::SignOut{});
    turn_until([&] { return in_phase<phase::SignIn>(); });

    // Comes before the second sign-in, so that it falls on the first user's token.
    if (refused) service.revoke_access_tokens();
    send(msg::Connected{service.sign_in(false, User::Second)});
    turn_until([&] { return state().collection.liked.value(); });
    // Taken before the release, as the second user's likes are the measure of whether the late
    // answer got in.
    const auto own_likes = state().collection.liked.value()->ids;
    service.release();
    settle();

    ASSERT_TRUE(signed_in(state()));
    EXPECT_EQ(state().collection.liked.value()->ids, own_likes);
    // Leaves the app signed out, as the next round signs in afresh.
    run(msg::SignOut{});
  }
}

}  // namespace
}  // namespace app
