// The stored sign-in and the account, against the stand-in service and a real keyring.
#include "ym_api/session.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/debug_text.hpp"
#include "fixtures/deployed_service.hpp"
#include "service/client.hpp"
#include "support/daemons.hpp"
#include "support/run.hpp"
#include "support/waiting.hpp"

namespace ym_api {
namespace {

using base::debug_text;
using stand_in::Answer;
using test_support::run;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// This path is asked to check a connection and the next one to renew a pair of tokens. The tests
// set faults on both and count their requests.
constexpr auto status_path = "/account/status";
constexpr auto token_path = "/oauth/token";

class StoredSignIn : public testing::Test {
protected:
  // value() throws when reading the keyring itself fails, so std::nullopt is left to mean that
  // there is no readable sign-in.
  static std::optional<Credentials> stored() { return run(load_credentials()).value(); }

  // The daemon is built on this bus, so the bus has to be declared first. It is then also
  // destroyed last.
  test_support::PrivateBus bus;
  test_support::KeyringDaemon keyring{bus};
};

TEST_F(StoredSignIn, IsCompactJsonThatReadsBack) {
  // The largest 64-bit number must come back exact, which a detour through a floating-point number
  // would spoil. Absent fields are written as null and not left out.
  const std::pair<Credentials, const char*> cases[] = {
      {{"a\"\\я", "r", UINT64_MAX},
       R"({"access_token":"a\"\\я","refresh_token":"r","expires_at":18446744073709551615})"},
      {{"a"}, R"({"access_token":"a","refresh_token":null,"expires_at":null})"},
  };
  for (const auto& [credentials, secret] : cases) {
    ASSERT_TRUE(run(store_credentials(credentials)));
    EXPECT_EQ(keyring.secret(), secret);
    EXPECT_EQ(stored(), credentials);
  }
}

TEST_F(StoredSignIn, ReadsOnlyWhenItHasTheRightShape) {
  // Extra members, surrounding spaces and the array form are all accepted.
  for (const char* secret : {R"( {"other": 1, "access_token": "a"} )", R"(["a"])"}) {
    keyring.store(secret);
    EXPECT_EQ(stored(), Credentials{"a"}) << secret;
  }
  // Each of these must read as no sign-in at all: among them text after the object, a repeated key
  // and a negative expiry, where picking some of the values would be a guess.
  for (const char* secret :
       {"garbage", "[]", R"({"refresh_token": "r"})", R"({"access_token": "a"} x)",
        R"({"access_token": "a", "access_token": "b"})", R"(["a", null, -1])"}) {
    keyring.store(secret);
    EXPECT_EQ(stored(), std::nullopt) << secret;
  }
}

class Session : public StoredSignIn {
protected:
  // Stores a pair that the service really issued. The default expiry never comes near, while 0 has
  // already passed and makes a restore refresh first.
  Credentials store_pair(std::uint64_t expires_at = UINT64_MAX) {
    const auto tokens = server.issue_tokens();
    Credentials credentials{tokens.access, tokens.refresh, expires_at};
    EXPECT_TRUE(run(store_credentials(credentials)));
    return credentials;
  }

  // The state that a restore ends in, then what it wrote to standard error. `meanwhile` runs while
  // the restore's first refresh waits for its answer.
  std::string restore(const std::function<void()>& meanwhile = {}) {
    if (meanwhile) server.inject(token_path, stand_in::Hold{}, 1);
    CaptureStderr();
    // Started in the background, because `meanwhile` has to run here while the restore is still
    // waiting.
    auto restoring = test_support::start(restore_session(false));
    if (meanwhile) {
      // An ASSERT cannot be used in a function that returns a value. Going on after the failure
      // also lets the held request be released, so the restore can end.
      if (!test_support::wait_until([&] { return server.held() == 1; })) ADD_FAILURE();
      meanwhile();
      server.release();
    }
    const auto state = debug_text(restoring.get());
    // The state was fetched one line earlier, so the restore is over and its output complete.
    // Cutting at "(" drops the details of "SignedIn(...)"; a text without one is kept whole.
    return state.substr(0, state.find('(')) + " " + GetCapturedStderr();
  }

  test_support::DeployedService server;
};

TEST_F(Session, ASignInIsRestoredWithoutARefresh) {
  EXPECT_EQ(restore(), "SignedOut ");
  // load_account() stores the sign-in as well, which is what the next restore finds. "refresh" is
  // no issued token, so the restore must manage without using it.
  ASSERT_TRUE(run(load_account({server.token(), "refresh", UINT64_MAX}, false)));
  EXPECT_EQ(restore(), "SignedIn ");
  EXPECT_TRUE(server.requests(token_path).empty());
}

TEST_F(Session, ASignInIsStoredEvenWhenTheServiceRefusesIt) {
  EXPECT_EQ(run(load_account({"wrong"}, false)).error().kind, ClientError::Unauthorized);
  EXPECT_EQ(stored(), Credentials{"wrong"});
}

TEST_F(Session, ASignOutIsNotOvertakenByAnEarlierSignIn) {
  // The sign-in is begun before the sign-out but finished after it. The sign-out is the later
  // wish, so the sign-in must not write its credentials back.
  auto sign_in = load_account({server.token()}, false);
  ASSERT_TRUE(run(forget_credentials()));
  run(std::move(sign_in));
  EXPECT_EQ(stored(), std::nullopt);
}

TEST_F(Session, AnExpiringTokenIsRefreshedFirst) {
  const auto old = store_pair(0);
  EXPECT_EQ(restore(), "SignedIn ");
  const auto renewed = stored().value();
  EXPECT_NE(renewed.refresh_token, old.refresh_token);
  // A single request with the new token shows that the expiring one was not tried first.
  ASSERT_EQ(server.requests(status_path).size(), 1);
  EXPECT_EQ(stand_in::value_of(server.requests().back().headers, "authorization"),
            "OAuth " + renewed.access_token);
}

TEST_F(Session, AnExpiringTokenServesWhenItsRefreshFails) {
  const auto old = store_pair(0);
  // The refresh now fails, but the access token itself is still accepted, so the restore succeeds
  // and the stored pair stays as it was.
  server.revoke_refresh_tokens();
  EXPECT_EQ(restore(), "SignedIn ");
  EXPECT_EQ(stored(), old);
}

TEST_F(Session, ARefusedTokenIsRefreshedAndKeepsItsRefreshTokenWhenNoneComes) {
  const auto old = store_pair();
  server.revoke_access_tokens();
  // The answer has neither a refresh token nor an expiry. The old refresh token must be carried
  // over, or the next renewal would be impossible, and the expiry becomes empty.
  server.inject(token_path, Answer{200, R"({"access_token": ")" + server.token() + R"("})"});
  EXPECT_EQ(restore(), "SignedIn ");
  EXPECT_EQ(stored(), (Credentials{server.token(), old.refresh_token}));
}

TEST_F(Session, CredentialsThatCannotBeRenewedAreRejected) {
  // One has no refresh token, one a token with a line break and one a refresh token that the
  // service refuses. All end with the same message and a deleted entry.
  for (const Credentials& credentials :
       {Credentials{"pasted"}, Credentials{"two\nlines"}, Credentials{"old", "spent"}}) {
    ASSERT_TRUE(run(store_credentials(credentials)));
    EXPECT_EQ(restore(), "SignedOut stored sign-in rejected: unauthorized: refresh failed\n");
    EXPECT_EQ(stored(), std::nullopt);
  }
}

TEST_F(Session, RenewedCredentialsThatAreRefusedTooAreRejected) {
  store_pair();
  // An account without a user counts as a refusal. No count is given, so the connection after the
  // refresh is refused too.
  server.inject(status_path, stand_in::result("{}"));
  EXPECT_EQ(restore(),
            "SignedOut stored sign-in rejected: unauthorized: account status has no user\n");
  // One renewal is the limit: a second refusal ends the restore and does not start another round.
  EXPECT_EQ(server.requests(token_path).size(), 1);
  EXPECT_EQ(stored(), std::nullopt);
}

TEST_F(Session, AnOutageAtAnyStepLosesNoCredentials) {
  // A page of HTML and a result of the wrong type come with a success status but say nothing about
  // the credentials, so they count as outages like the 503.
  const stand_in::Fault outages[] = {stand_in::error(503), stand_in::error(429), stand_in::Drop{},
                                     Answer{200, "<html>"}, stand_in::result("7")};
  const struct {
    const char* name;
    bool first_refused;
    const char* path;
  } steps[] = {{"first connection", false, status_path},
               {"refresh", true, token_path},
               {"second connection", true, status_path}};
  store_pair();
  for (const auto& [name, first_refused, path] : steps) {
    for (const auto& outage : outages) {
      // For "second connection" both faults lie on one path. The single 401 is set first and is
      // used up by the first connection, so the outage meets the one after the refresh.
      if (first_refused) server.inject(status_path, stand_in::error(401), 1);
      server.inject(path, outage);
      EXPECT_EQ(restore(), "Unreachable ") << name;
      server.clear_faults();
    }
    // Without valid access tokens the next restore depends on the stored refresh token. It
    // succeeds only if the pairs renewed during the outages were stored, since the earlier ones
    // are spent.
    server.revoke_access_tokens();
    EXPECT_EQ(restore(), "SignedIn ") << name;
  }
}

// A refresh token is spent by its use, so the second of two renewals of one pair is refused.
TEST_F(Session, TwoRestoresAtOnceRenewTheSignInOnce) {
  store_pair();
  server.revoke_access_tokens();
  auto first = test_support::start(restore_session(false));
  auto second = test_support::start(restore_session(false));
  EXPECT_EQ(debug_text(first.get()).substr(0, 8), "SignedIn");
  EXPECT_EQ(debug_text(second.get()).substr(0, 8), "SignedIn");
  // The second restore must take up the pair that the first one stored instead of spending the
  // same refresh token again.
  EXPECT_EQ(server.requests(token_path).size(), 1);
  EXPECT_EQ(restore(), "SignedIn ");
}

// Another instance spends the refresh token while the refresh here waits, so this one is refused,
// and stores what it likes. The entry is deleted only while it still holds the refused pair.
TEST_F(Session, ARefreshRefusedForAnotherInstanceKeepsWhatThatOneStored) {
  stand_in::Tokens renewed;
  const auto renew_elsewhere = [&] {
    renewed = server.issue_tokens();
    return fmt::format(R"({{"access_token":"{}","refresh_token":"{}","expires_at":null}})",
                       renewed.access, renewed.refresh);
  };
  const auto rejected = "SignedOut stored sign-in rejected: unauthorized: refresh failed\n";
  // `kept` tells whether the other instance's entry survives. A garbled entry is not the pair that
  // was refused, so it stays although the restore ends signed out. "pasted" is tried, refused in
  // its turn and deleted.
  const struct {
    const char* name;
    std::uint64_t expires_at;
    std::function<std::string()> other_stores;
    const char* outcome;
    bool kept;
  } cases[] = {
      {"renewed", UINT64_MAX, renew_elsewhere, "SignedIn ", true},
      {"renewed before expiry", 0, renew_elsewhere, "SignedIn ", true},
      {"garbled", UINT64_MAX, [] { return "\xFF{garbled"; }, rejected, true},
      {"refused too", UINT64_MAX, [] { return R"({"access_token": "pasted"})"; }, rejected, false},
  };
  for (const auto& [name, expires_at, other_stores, outcome, kept] : cases) {
    store_pair(expires_at);
    server.revoke_access_tokens();
    std::string left;
    const auto other_instance = [&] {
      // Revoking has to come first: other_stores() may issue a new pair, which would otherwise be
      // revoked along with the old one.
      server.revoke_refresh_tokens();
      keyring.store(left = other_stores());
    };
    EXPECT_EQ(restore(other_instance), outcome) << name;
    EXPECT_EQ(keyring.secret(), kept ? std::optional(left) : std::nullopt) << name;
    // `outcome` is a char pointer, so it is wrapped to compare the text and not the addresses.
    if (std::string_view(outcome) == "SignedIn ") {
      EXPECT_EQ(stand_in::value_of(server.requests(status_path).back().headers, "authorization"),
                "OAuth " + renewed.access)
          << name;
    }
  }
}

TEST_F(Session, AGarbledEntryIsLeftAlone) {
  // What cannot be read was not refused by the service either, so the restore ends signed out but
  // does not delete the entry.
  keyring.store("\xFF{garbled");
  EXPECT_EQ(restore(), "SignedOut ");
  EXPECT_EQ(keyring.secret(), "\xFF{garbled");
}

// Starts the service without a bus or a keyring daemon, which shows what works when nothing can be
// stored.
class Account : public testing::Test {
protected:
  test_support::DeployedService server;
  const YmClient client = server.sign_in().client;
};

TEST_F(Account, WithoutAKeyringOnlyTheRestoreIsLost) {
  CaptureStderr();
  EXPECT_TRUE(run(load_account({server.token()}, false)));
  EXPECT_EQ(debug_text(run(restore_session(false))), "SignedOut");
  // Two lines are expected, one from the sign-in that could not be stored and one from the restore
  // that could not read it. Neither call fails.
  EXPECT_THAT(GetCapturedStderr(), testing::MatchesRegex("(keychain: [^\n]+\n){2}"));
}

TEST_F(Account, ATokenWithALineBreakIsNeverSent) {
  // In a header the line break would end the value and turn the rest into a header of its own, so
  // the token is turned down before any request is made.
  EXPECT_EQ(display_text(run(connect_account({"a\r\nx-evil: 1"}, false)).error()),
            "api: invalid server response: invalid token");
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(Account, IsSummarisedFromItsStatus) {
  // The name is the first of displayName, fullName and login that is not blank, and a no-break
  // space counts as blank. An explicit subscription end beats autoRenewable, where otherwise the
  // first expiry counts. A mistyped region is ignored, but a missing uid makes the account
  // unauthorized.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"account": {"uid": 1}, "plus": {}})",
       R"(uid: 1, login: "", name: "", has_plus: false, subscription_end: None)"},
      {R"({"account": {"uid": 1, "login": "l", "displayName": " Bo ", "fullName": "Ann"},
           "plus": {"hasPlus": true},
           "subscription": {"end": "E", "autoRenewable": [{"expires": "A"}]}})",
       R"(name: " Bo ", has_plus: true, subscription_end: Some("E"))"},
      {R"({"account": {"uid": 1, "displayName": " \u00A0", "fullName": "Ann"},
           "subscription": {"autoRenewable": [{}, {"expires": "A"}, {"expires": "B"}]}})",
       R"(name: "Ann", has_plus: false, subscription_end: Some("A"))"},
      {R"({"account": {"uid": 1, "login": "l", "fullName": "", "region": "mistyped"}})",
       R"(name: "l")"},
      {R"({"account": {"login": "l"}})", R"(Unauthorized("account status has no user"))"},
  };
  for (const auto& [status, summary] : cases) {
    server.inject(status_path, stand_in::result(status), 1);
    EXPECT_THAT(debug_text(run(refresh_account(client))), testing::HasSubstr(summary));
  }
}

TEST_F(Account, ASwitchOfLanguageKeepsTheUser) {
  // The header is read from the latest request, so each switch must already ask in its new
  // language.
  for (const bool russian : {true, false}) {
    const auto switched = run(switch_content_language(client, russian)).value();
    EXPECT_EQ(stand_in::value_of(server.requests().back().headers, "accept-language"),
              russian ? "ru" : "en");
    EXPECT_EQ(service::account_uid(*switched.api), server.account().uid);
    EXPECT_EQ(switched.token, client.token);
  }
  // With every request failing, the switch must report the outage and not return a client that was
  // not checked.
  server.inject("*", stand_in::error(502));
  EXPECT_EQ(display_text(run(switch_content_language(client, true)).error()),
            "network: bad gateway");
}

}  // namespace
}  // namespace ym_api
