// The device-code sign-in.
#include "ym_api/auth.hpp"

#include <gmock/gmock.h>

#include "base/debug_text.hpp"
#include "fixtures/deployed_service.hpp"
#include "service/api/device_auth.hpp"
#include "support/run.hpp"
#include "ym_api/session.hpp"

namespace ym_api {
namespace {

using namespace std::chrono_literals;
using base::debug_text;
using stand_in::Answer;
using test_support::run;
using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Pair;
using testing::StartsWith;

Answer oauth_error(const std::string& error) {
  // The text is pasted in without escaping, so a quote or backslash in `error` would make the body
  // invalid JSON.
  return {400, R"({"error": ")" + error + R"("})"};
}

class Auth : public testing::Test {
protected:
  Result<DeviceCode> code_from(std::string answer) {
    // The pattern matches whatever is requested, and the count of 1 uses the answer up on the next
    // request.
    server.inject("*", Answer{200, std::move(answer)}, 1);
    return run(request_device_code());
  }

  Result<PollOutcome> poll_answered(Answer answer) {
    server.inject("*", std::move(answer), 1);
    return run(poll_device_token({.device_code = "the-device-code"}));
  }

  test_support::DeployedService server;
};

TEST_F(Auth, AConfirmedCodeGivesCredentialsThatWork) {
  const auto code = run(request_device_code()).value();
  // Polling before the grant must leave the code usable, because the same code is exchanged two
  // lines further on.
  EXPECT_EQ(debug_text(run(poll_device_token(code))), "Ok(Pending)");
  server.grant_device_code();
  // `std::get` throws when the outcome is not `Granted`, so the checks below never run on made-up
  // credentials.
  const auto credentials = std::get<Granted>(run(poll_device_token(code)).value()).credentials;

  // Taken before `connect_account` sends anything: the front is the request for the code and the
  // back is the poll that was granted.
  const auto requests = server.requests();
  EXPECT_THAT(requests.front().form, ElementsAre(Pair("client_id", stand_in::client_id),
                                                 Pair("device_id", MatchesRegex("[A-Za-z0-9]{10}")),
                                                 Pair("device_name", "Tulvo")));
  EXPECT_THAT(requests.back().form,
              ElementsAre(Pair("grant_type", "device_code"), Pair("code", code.device_code),
                          Pair("client_id", _), Pair("client_secret", stand_in::client_secret)));
  // The poll identifies the client by the form fields alone; no authorization header goes with it.
  EXPECT_EQ(stand_in::value_of(requests.back().headers, "authorization"), std::nullopt);
  EXPECT_FALSE(needs_refresh(credentials, std::chrono::system_clock::now()));

  const auto session = run(connect_account(credentials, false));
  ASSERT_TRUE(session);
  const auto shown = debug_text(code) + debug_text(credentials) + debug_text(session);
  // `value()` also demands that a refresh token was granted, since it throws on an empty one.
  for (const auto& secret :
       {code.device_code, credentials.access_token, credentials.refresh_token.value()}) {
    EXPECT_THAT(shown, Not(HasSubstr(secret)));
  }
}

TEST_F(Auth, EachCodeIsForANewDeviceUnlessTheSettingsFixOne) {
  service::DeviceAuthClient client{
      service::default_device_auth(),
      service::build_http_client(service::default_client_settings()).value()};
  const auto id_sent = [&] {
    EXPECT_TRUE(run(service::request_device_code(client)));
    return stand_in::value_of(server.requests().back().form, "device_id");
  };
  // Each call sends a request and reads the id back from that same request, so the order in which
  // the two arguments are evaluated does not matter.
  EXPECT_NE(id_sent(), id_sent());
  client.settings.device_id = "fixed";
  EXPECT_EQ(id_sent(), "fixed");
}

TEST_F(Auth, ACodeIsCompletedAndItsTimesAreBounded) {
  // An empty user code is accepted here, whereas a missing one fails in the next test. The address
  // and both times are absent and get their defaults.
  const auto bare = code_from(R"({"device_code": "d", "user_code": ""})").value();
  EXPECT_EQ(bare.verification_url, server.oauth_url() + "/device");
  EXPECT_EQ(bare.expires_in, 300s);
  EXPECT_EQ(bare.interval, 5s);

  // The answer may also be an array, read by position: device code, user code, address, lifetime,
  // interval. The lifetime is the largest 64-bit unsigned number.
  const auto extreme = code_from(R"(["d", "u", "there", 18446744073709551615, 0])").value();
  EXPECT_EQ(extreme.verification_url, "there");
  // The lifetime has to be cut down before it is added to a clock reading; unbounded, the sum
  // would overflow. The interval of 0 is raised to 3 seconds, so polling cannot become a busy
  // loop.
  EXPECT_GT(std::chrono::steady_clock::now() + extreme.expires_in,
            std::chrono::steady_clock::now() + 1000h);
  EXPECT_EQ(extreme.interval, 3s);
}

TEST_F(Auth, AnIncompleteCodeFails) {
  // The last two answers lack a device code as well, yet report a parse failure: a fraction or a
  // negative interval is refused before the missing fields are noticed. Only the start of each
  // message is compared, since parser details may follow.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"user_code": "u"})", "api: the response carried no device code"},
      {R"({"device_code": "d"})", "api: device code response carried no user code"},
      {R"({"interval": 2.5})", "api: could not parse the device code: "},
      {R"({"interval": -1})", "api: could not parse the device code: "},
  };
  for (const auto& [answer, failure] : cases) {
    EXPECT_THAT(display_text(code_from(answer).error()), StartsWith(failure));
  }
}

TEST_F(Auth, APollTellsItsOutcomesApart) {
  // Error names are recognised in any letter case but reported as received, as with
  // "Invalid_Grant". "denied: timed out" counts as expired and not as denied. A 429 becomes a
  // network error and a 401 an authorization error. An empty access token is treated as missing,
  // and an empty refresh token as none.
  const std::pair<Answer, const char*> cases[] = {
      {oauth_error("EXPIRED_token"), "Err(CodeExpired)"},
      {oauth_error("denied: timed out"), "Err(CodeExpired)"},
      {oauth_error("access_denied"), "Err(Denied)"},
      {oauth_error("Invalid_Grant"), R"(Err(Unauthorized("Invalid_Grant")))"},
      {oauth_error("slow_down"), R"(Err(Api("slow_down")))"},
      {stand_in::error(401), R"(Err(Unauthorized("injected: fault")))"},
      {stand_in::error(429), R"(Err(Network("injected: fault")))"},
      {{200, R"({"access_token": ""})"}, R"(Err(Api("token response carried no access token")))"},
      {{200, R"({"access_token": "a", "refresh_token": ""})"},
       R"(Ok(Granted(Credentials { access_token: "<redacted>", refresh_token: None, )"
       "expires_at: None }))"},
      {{200, R"(["a", "r", 18446744073709551615])"},
       R"(Ok(Granted(Credentials { access_token: "<redacted>", )"
       R"(refresh_token: Some("<redacted>"), expires_at: Some(18446744073709551615) })))"},
  };
  for (const auto& [answer, outcome] : cases) EXPECT_EQ(debug_text(poll_answered(answer)), outcome);
}

TEST_F(Auth, AFailedPollShowsNoSecret) {
  // The secrets come back by different routes: echoed in an error text, in JSON that breaks off,
  // in a bare string, and in the array slot where the expiry number belongs.
  const std::pair<Answer, std::string> cases[] = {
      {oauth_error("unknown the-device-code"), "the-device-code"},
      {stand_in::error(500, stand_in::client_secret), stand_in::client_secret},
      {{200, R"({"access_token": "the-access-token)"}, "the-access-token"},
      {{200, R"("access_token=the-access-token")"}, "the-access-token"},
      {{200, R"(["a", "r", "the-refresh-token"])"}, "the-refresh-token"},
  };
  for (const auto& [answer, secret] : cases) {
    // Requiring `Err` matters, because a granted result would hide its tokens too and pass without
    // testing the error texts.
    EXPECT_THAT(debug_text(poll_answered(answer)),
                AllOf(StartsWith("Err"), Not(HasSubstr(secret))));
  }
}

TEST_F(Auth, NothingIsSentWithoutTheOAuthClient) {
  // The poll is the call that needs the secret, so it is tried first; the request for a code below
  // is stopped by the missing client id.
  test_support::change_deployment([](auto& deployed) { deployed.client_secret = ""; });
  EXPECT_EQ(display_text(run(poll_device_token({})).error()),
            "api: client_secret is not configured");

  test_support::change_deployment([](auto& deployed) { deployed.client_id = ""; });
  testing::internal::CaptureStderr();
  EXPECT_EQ(display_text(run(request_device_code()).error()), "api: client_id is not configured");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "client_id is not configured\n");
  // Checked once at the end, this covers both calls: each has to fail before anything reaches the
  // server.
  EXPECT_TRUE(server.requests().empty());
}

TEST(OAuthAnswers, ShowNoSecret) {
  const service::DeviceCode code{.device_code = "the-device-code", .user_code = "u"};
  const service::OAuthToken token{.access_token = "the-access-token",
                                  .refresh_token = "the-refresh-token"};
  const auto shown = debug_text(code) + debug_text(token);
  // The user code stays readable in the debug text, unlike the device code and the two tokens.
  EXPECT_THAT(shown, HasSubstr(R"(user_code: Some("u"))"));
  for (const char* secret : {"the-device-code", "the-access-token", "the-refresh-token"}) {
    EXPECT_THAT(shown, Not(HasSubstr(secret)));
  }
}

TEST(NeedsRefresh, WithARefreshTokenAndLessThanSevenDaysLeft) {
  const std::chrono::system_clock::time_point now(1000s);
  // Seven days are 604800 seconds. Exactly that much left needs no refresh; one second less does.
  EXPECT_FALSE(needs_refresh({"a", "r", 1000 + 604800}, now));
  EXPECT_TRUE(needs_refresh({"a", "r", 1000 + 604799}, now));
  EXPECT_TRUE(needs_refresh({"a", "r", 0}, now));
  // The clock now stands at 1000 - 3600 = -2600 seconds, before the epoch. Taken as an unsigned
  // number that would be huge and make the token look long expired.
  EXPECT_FALSE(needs_refresh({"a", "r", 604800}, now - 1h));
  EXPECT_FALSE(needs_refresh({"a", "r", std::nullopt}, now));
  // Without a refresh token the answer is no, even for a token that has already expired.
  EXPECT_FALSE(needs_refresh({"a", std::nullopt, 0}, now));
}

}  // namespace
}  // namespace ym_api
