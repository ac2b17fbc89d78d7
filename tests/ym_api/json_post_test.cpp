// The signed-in JSON POST.
#include "ym_api/json_post.hpp"

#include <gmock/gmock.h>

#include "fixtures/deployed_service.hpp"
#include "service/client.hpp"
#include "support/run.hpp"

namespace ym_api {
namespace {

using stand_in::Answer;
using stand_in::value_of;

class JsonPost : public testing::Test {
protected:
  std::string post(const YmClient& sender) {
    const auto answer = test_support::run(post_json_signed_in(sender, "/it", {{"seeds", {1, 2}}}));
    return answer ? answer->dump() : display_text(answer.error());
  }

  test_support::DeployedService server;
  const YmClient client = server.sign_in().client;
};

TEST_F(JsonPost, SendsCompactJsonWithItsOwnHeaders) {
  post(client);
  const auto request = server.requests().at(0);
  EXPECT_EQ(request.body, R"({"seeds":[1,2]})");
  EXPECT_EQ(value_of(request.headers, "authorization"), "OAuth " + server.token());
  EXPECT_EQ(value_of(request.headers, "content-type"), "application/json");
  EXPECT_TRUE(value_of(request.headers, "x-yandex-music-client"));
  EXPECT_FALSE(value_of(request.headers, "accept-language"));
}

TEST_F(JsonPost, IsSentOnceWhateverTheAnswer) {
  // This answer has no count and stays in place as the target of the redirect in the last case.
  server.inject("/elsewhere", Answer{401, "no"});
  // A byte order mark is skipped, and a successful body that is not JSON gives null without an
  // error. For a failure the message is preferred to the name; a message that is not a string
  // makes the whole body appear. The token is redacted if the server echoes it.
  const std::pair<Answer, const char*> cases[] = {
      {stand_in::result("[1]"), "[1]"},
      {{200, "\xEF\xBB\xBF{\"a\":1}"}, R"({"a":1})"},
      {{200, "<html>"}, "null"},
      {stand_in::error(401), "unauthorized: /it: 401"},
      {stand_in::error(503), "network: /it: 503"},
      {stand_in::error(400, "a", "b"), "api: /it: 400 b"},
      {{400, R"({"error":{"name":"a"}})"}, "api: /it: 400 a"},
      {{400, R"({"error":{"name":"a","message":1}})"},
       R"(api: /it: 400 {"error":{"name":"a","message":1}})"},
      {{404, "not " + server.token()}, "api: /it: 404 not <redacted>"},
      {stand_in::redirect(server.files_url() + "/elsewhere"), "api: /it: 401 no"},
  };
  for (const auto& [answer, outcome] : cases) {
    server.inject("/it", answer, 1);
    EXPECT_EQ(post(client), outcome);
  }
  // One request for each case means that neither the 401 nor the 503 was sent again.
  EXPECT_EQ(server.requests("/it").size(), std::size(cases));
  // The redirect is followed, but the token does not travel with it.
  EXPECT_EQ(value_of(server.requests("/elsewhere").at(0).headers, "authorization"), std::nullopt);
}

TEST_F(JsonPost, TimesOut) {
  // A copy, so the short timeout does not affect the fixture's own client. The held request never
  // gets an answer, which leaves the timeout as the way out.
  auto settings = client.api->settings;
  settings.timing.timeout = std::chrono::milliseconds(20);
  server.inject("*", stand_in::Hold{});
  EXPECT_THAT(post({service::build_http_client(settings).value(), client.token}),
              testing::StartsWith("network: "));
}

TEST_F(JsonPost, NeedsAToken) {
  EXPECT_EQ(post({.api = client.api}), "unauthorized: not signed in");
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace ym_api
