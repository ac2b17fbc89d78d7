// What each kind of request sends, how often, and who gets to see the token.
#include "service/verbs.hpp"

#include <gmock/gmock.h>

#include "fixtures/deployed_service.hpp"
#include "service/api/account.hpp"
#include "support/run.hpp"

namespace service {
namespace {

using namespace std::chrono_literals;
using stand_in::Answer;
using stand_in::value_of;
using test_support::run;
using testing::StartsWith;

// Runs the request to its end and gives the text a user would see, or "no failure", so that an
// unexpected success also shows as a mismatch.
template <class T>
std::string failure_of(Reply<T> request) {
  const auto result = run(std::move(request));
  return result ? "no failure" : display_text(result.error());
}

// Members are initialised in the order they are declared, so the server has to come first: the
// client needs its token and `elsewhere` its address. The requests it records are how the tests
// see what was sent.
class Verbs : public testing::Test {
protected:
  // Without a token the client sends its requests unsigned.
  SharedClient client_with(std::optional<std::string> token) {
    auto settings = default_client_settings();
    settings.token = std::move(token);
    return build_http_client(settings).value();
  }

  // Looks at the latest request, so at least one must have been made before the call.
  std::optional<std::string> last_header(std::string_view name) const {
    return value_of(server.requests().back().headers, name);
  }

  test_support::DeployedService server;
  const SharedClient client = client_with(server.token());
  // An address on the file server's origin, which is not the API's.
  const std::string elsewhere = server.files_url() + "/elsewhere";
};

TEST_F(Verbs, SendTheDefaultHeadersAndThePairs) {
  server.inject("/it", stand_in::result("7"));
  // A key may occur twice; both pairs are sent, in their order.
  EXPECT_EQ(run(get_json_query(client, "/it", {{"q", "a b"}, {"q", 2}})).value().dump(), "7");
  EXPECT_EQ(server.requests().back().target, "/it?q=a+b&q=2");
  EXPECT_EQ(last_header("x-yandex-music-client"), "YandexMusicAndroid/24023621");
  EXPECT_EQ(last_header("user-agent"), "dremvo/0.3.2");
  EXPECT_EQ(last_header("accept-language"), "ru");
  EXPECT_EQ(last_header("authorization"), "OAuth " + server.token());

  EXPECT_EQ(run(post_form_value(client, "/it", {{"title", "я&ты"}})).value().dump(), "7");
  EXPECT_EQ(server.requests().back().form, (stand_in::Pairs{{"title", "я&ты"}}));
  // A post without pairs is still sent as a post and must succeed.
  EXPECT_TRUE(run(post_form_value(client, "/it")));
  EXPECT_EQ(server.requests().back().method, "POST");
}

TEST_F(Verbs, ExtraHeadersReplaceOthersOfTheirName) {
  auto settings = default_client_settings();
  settings.api_language = ApiLanguage::Hy;
  // Names are compared without regard to case, so "User-Agent" replaces the default "user-agent",
  // and of two extra headers with one name the later wins.
  settings.extra_headers = {{"User-Agent", "other"}, {"x-new", "1"}, {"x-new", "2"}};
  run(get_json_query(build_http_client(settings).value(), "/it"));
  EXPECT_EQ(last_header("user-agent"), "other");
  EXPECT_EQ(last_header("x-new"), "2");
  EXPECT_EQ(last_header("accept-language"), "hy");
}

TEST(BuildHttpClient, NamesWhatCannotStandInAHeader) {
  // Several cases have more than one fault, which fixes the order of the checks: user agent,
  // token, then the name of an extra header before its value. The token "\xC3" is accepted, as the
  // error in that case is about the header name.
  const std::pair<ClientSettings, std::string> cases[] = {
      {{.user_agent = "a\n", .token = "a\r"}, "invalid user agent"},
      {{.extra_headers = {{"a b", "1"}}, .token = "a\r"}, "invalid token"},
      {{.extra_headers = {{"a b", "1\n"}}, .token = "\xC3"}, "invalid header name"},
      {{.extra_headers = {{"", "1"}}}, "invalid header name"},
      {{.extra_headers = {{"a", "1\r\nb: 2"}}}, "invalid header value"},
  };
  for (const auto& [settings, text] : cases) {
    const auto client = build_http_client(settings);
    EXPECT_EQ(client ? "built" : client.error().text, text);
  }
}

TEST_F(Verbs, OnlyReadsAreRetriedAndOnlyAfterPassingFailures) {
  // Reads get three attempts after 429, the 5xx answers and a body that breaks off. Other 4xx
  // answers, and a 200 that is not JSON, would come out the same again and get one.
  const struct {
    stand_in::Fault fault;
    std::size_t attempts;
    std::string failure;
  } cases[] = {
      {stand_in::error(400), 1, "bad request: injected: fault"},
      {stand_in::error(401), 1, "unauthorized: injected: fault"},
      {stand_in::error(403), 1, "unauthorized: injected: fault"},
      {stand_in::error(404), 1, "not found: injected: fault"},
      {stand_in::error(409), 1, "conflict: injected: fault"},
      {stand_in::error(412), 1, "http 412: injected: fault"},
      {stand_in::error(413), 1, "payload too large: injected: fault"},
      {stand_in::error(429), 3, "rate limited: injected: fault"},
      {stand_in::error(500), 3, "http 500: injected: fault"},
      {stand_in::error(502), 3, "network: bad gateway"},
      {Answer{503, "down"}, 3, "http 503: http 503"},
      {Answer{200, "<html>"}, 1, "invalid server response: response is not json: "},
      {stand_in::CutBody{}, 3, "network: "},
  };
  for (const auto& [fault, attempts, failure] : cases) {
    // Faults and requests of the previous case are cleared, or they would distort the counts
    // below.
    server.clear_faults();
    server.clear_requests();
    server.inject("*", fault);
    EXPECT_THAT(failure_of(get_json_query(client, "/read")), StartsWith(failure));
    EXPECT_THAT(failure_of(post_form_value(client, "/post")), StartsWith(failure));
    // The result does not matter here, just that the download adds a single request.
    run(get_bytes_once(client, elsewhere));
    EXPECT_EQ(server.requests("/read").size(), attempts) << failure;
    // The post and the download add one request each: for 429 that is 3 + 2 = 5.
    EXPECT_EQ(server.requests().size(), attempts + 2) << failure;
  }
}

TEST_F(Verbs, AReadWaitsAsLongAsTheServerAsksAndRecovers) {
  // A pause of the client's own choosing would outlast the test.
  test_support::change_deployment([](Deployment& deployed) {
    deployed.timing.retry.base_delay = deployed.timing.retry.max_delay = 1000h;
  });
  // Two requests meet the fault, so the third and last attempt gets the real answer. The server's
  // wait of 0 seconds must win over the configured 1000 hours.
  server.inject("*", Answer{429, "", {{"retry-after", "0"}}}, 2);
  // A new client is built after the change, as the fixture's own was built before it.
  EXPECT_TRUE(run(account_status(client_with(server.token()))));
}

TEST_F(Verbs, ADownloadOutlastsTheTimeOutOfARead) {
  // The time-out is kept short because the test has to sit through it.
  test_support::change_deployment([](Deployment& deployed) { deployed.timing.timeout = 20ms; });
  const auto hasty = client_with(std::nullopt);
  server.inject("*", stand_in::Hold{});
  // The download starts before the read and is still held when the read gives up, so it has waited
  // longer than the time-out by the time the faults are cleared.
  auto download = test_support::start(get_bytes_once(hasty, server.files_url() + "/covers/a/2x2"));
  EXPECT_EQ(failure_of(get_json_query(hasty, "/it")), "timed out");
  server.clear_faults();
  const auto downloaded = download.get();
  // Whether the cover exists is beside the point; a failure other than "not found", such as a
  // time-out, would be wrong.
  EXPECT_TRUE(downloaded || downloaded.error().kind == ApiError::NotFound);
}

TEST_F(Verbs, ARefusedConnectionIsANetworkFailure) {
  // Port 1 on the local machine is one where nothing is expected to listen.
  EXPECT_THAT(failure_of(get_bytes_once(client, "http://127.0.0.1:1/")), StartsWith("network: "));
}

TEST_F(Verbs, ATextHasItsInvalidBytesReplaced) {
  // The byte 0xFF never occurs in UTF-8, so it becomes the replacement character and its
  // neighbours stay.
  server.inject("*", Answer{200, "a\xFFz"});
  EXPECT_EQ(run(get_text_once(client, elsewhere)), "a\uFFFDz");
}

TEST_F(Verbs, TheTokenStaysAtTheApiThroughRedirects) {
  // The redirects lead from the API to the file server and back to the API, so the token has to be
  // dropped on the way out and sent again on return.
  server.inject("/it", stand_in::redirect(elsewhere));
  server.inject("/elsewhere", stand_in::redirect(server.api_url() + "/back"));
  server.inject("/back", stand_in::result("1"));
  ASSERT_TRUE(run(get_json_query(client, "/it")));
  ASSERT_TRUE(run(get_bytes_once(client, elsewhere)));

  // The read makes three requests, /it, /elsewhere and /back, and the download the last two of
  // these.
  EXPECT_EQ(server.requests().size(), 5);
  for (const auto& request : server.requests()) {
    EXPECT_EQ(value_of(request.headers, "authorization").has_value(),
              request.origin == stand_in::Origin::Api);
  }
}

TEST_F(Verbs, TheTokenGoesToTheTokenDomainOverHttpsOnly) {
  // The client is put together by hand, since the decision needs nothing but its settings and the
  // origin of the address.
  const auto allowed = [](const char* domain, const char* url) {
    const ApiClient client{{.base_url = "http://api.test:81", .token_domain = domain}};
    return may_authorize(client, base::origin_of(url).value());
  };
  // The API's own origin is allowed even over plain http, and the case of its host does not
  // matter. Under the token domain, the domain itself and its subdomains are allowed over https on
  // whatever port.
  for (const char* url :
       {"http://API.test:81/a", "https://home.test", "https://a.b.home.test:8/"}) {
    EXPECT_TRUE(allowed("home.test", url)) << url;
  }
  for (const char* url :
       {"http://api.test/", "https://api.test:81/", "http://a.home.test/", "https://nothome.test/",
        "https://home.test.evil.test/", "https://home.test@evil.test/",
        "https://evil.test/.home.test", "https://evil.test#.home.test"}) {
    EXPECT_FALSE(allowed("home.test", url)) << url;
  }
  EXPECT_FALSE(allowed("", "https://evil.test./"));
}

TEST_F(Verbs, OnlyTheApiCanSignTheUserOut) {
  // The read starts at the API, but the refusal comes from the file server, so it stays a plain
  // "http 403" instead of the "unauthorized" that the API's own 403 gives.
  server.inject("/it", stand_in::redirect(elsewhere));
  server.inject("/elsewhere", Answer{403});
  EXPECT_EQ(failure_of(get_json_query(client, "/it")), "http 403: http 403");
  EXPECT_EQ(failure_of(get_bytes_once(client, elsewhere)), "http 403: http 403");
  EXPECT_EQ(failure_of(get_json_elsewhere(client, elsewhere, {})), "http 403: http 403");
}

TEST_F(Verbs, AnotherServiceSeesTheUserAgentAlone) {
  // The address is on the API's own origin, and still the token is left out: the function decides,
  // not the address.
  run(get_json_elsewhere(client, server.api_url() + "/it", {}));
  EXPECT_TRUE(last_header("user-agent"));
  for (const char* name : {"authorization", "accept-language", "x-yandex-music-client"}) {
    EXPECT_EQ(last_header(name), std::nullopt);
  }
}

TEST_F(Verbs, AnErrorThatQuotesTheTokenHidesIt) {
  // The token is quoted twice, to show that more than the first occurrence is hidden.
  server.inject("*", stand_in::error(401, "bad", server.token() + " is " + server.token()));
  EXPECT_EQ(failure_of(get_json_query(client, "/it")),
            "unauthorized: bad: <redacted> is <redacted>");
}

TEST_F(Verbs, TheUserIdIsThatOfTheLastStatusWithAnAccount) {
  EXPECT_EQ(account_uid(*client).error().kind, ApiError::IdMissing);
  // An id passed in is used as it is, even while no account is known.
  EXPECT_EQ(account_uid(*client, 7), 7u);
  ASSERT_TRUE(run(account_status(client)));
  // A status without an account succeeds but must not wipe the id learned from the one before.
  server.inject("*", stand_in::result("{}"));
  ASSERT_TRUE(run(account_status(client)));
  EXPECT_EQ(account_uid(*client), server.account().uid);
}

}  // namespace
}  // namespace service
