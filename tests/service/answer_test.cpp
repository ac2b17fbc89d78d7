// The pure parts of a request's road: encoding, reading an answer, and the pause before a retry.
#include "service/answer.hpp"

#include <limits>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "service/transport.hpp"

namespace service {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Checks how a request's parameters become text, how a body becomes a value or an error message,
// and how long a retry waits. These functions need no connection, so inputs are compared directly
// with expected results. The wait that parse_retry_after() reads is what retry_delay() takes as
// its last argument; without one the delay is random and can only be checked by its range.
TEST(Encoding, AFormKeepsItsOrderAndEscapesItsValues) {
  EXPECT_EQ(form_encode({{"text", "a b&c=т+~*-._"},
                         {"rich", true},
                         {"page", 0U},
                         {"least", std::numeric_limits<std::int64_t>::min()}}),
            "text=a+b%26c%3D%D1%82%2B%7E*-._&rich=true&page=0&least=-9223372036854775808");
  EXPECT_EQ(form_encode(repeated_param("ids", {"2", "1:3"})), "ids=2&ids=1%3A3");
}

// A path segment escapes less than a form: the colon stays here but becomes %3A there, and a space
// is %20 rather than a plus.
TEST(Encoding, AnIdentifierStaysOneSegment) {
  EXPECT_EQ(percent_encode("user:on-._~!$&'()*+,;=@"), "user:on-._~!$&'()*+,;=@");
  EXPECT_EQ(percent_encode("a/b %?#\nт"), "a%2Fb%20%25%3F%23%0A%D1%82");
  // Segments of dots would be resolved away.
  EXPECT_EQ(percent_encode("."), "%2E");
  EXPECT_EQ(percent_encode(".."), "%2E%2E");
  EXPECT_EQ(percent_encode("..."), "...");
}

TEST(Answer, LosesItsEnvelope) {
  // Only the outermost layer comes off, so a `result` inside the result survives. An empty body
  // counts as null.
  const std::pair<const char*, const char*> cases[] = {
      {"", "null"},
      {R"(["result"])", R"(["result"])"},
      {R"({"invocationInfo":1,"result":{"result":2}})", R"({"result":2})"},
      {R"({"result":null})", "null"},
      {R"({"other":1})", R"({"other":1})"},
  };
  for (const auto& [body, value] : cases) EXPECT_EQ(unwrap_result(body).value().dump(), value);
}

TEST(Answer, GivesTheMessageOfAnErrorBody) {
  // The object inside `result` comes before the outer one, but an outer name beats the one inside
  // `error`. A field of the wrong type is left out, and an errorDescription of 1 still hides
  // error_description.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"result":{"name":"a","message":"b"},"name":"c"})", "a: b"},
      {R"({"name":"a","error":{"name":"c"}})", "a"},
      {R"({"error":{"name":1,"message":"b"}})", "b"},
      {R"({"error":"e","error_description":"x"})", "e x"},
      {R"({"error":"e","errorDescription":1,"error_description":"x"})", "e"},
      {R"({"errorDescription":"x"})", "x"},
      {R"({"error":""})", "http 400"},
      {"{}", "http 400"},
      {R"(["error"])", "http 400"},
      {"<html>", "http 400"},
  };
  for (const auto& [body, message] : cases) EXPECT_EQ(error_message(body, 400), message) << body;
}

TEST(RetryAfter, IsAWholeNumberOfSeconds) {
  const auto parse = [](const char* text) { return parse_retry_after({{"retry-after", text}}); };
  EXPECT_EQ(parse(" +120\t"), 120s);
  // This is the largest unsigned 64-bit number: it is read, then cut to what seconds can hold. One
  // more is refused.
  EXPECT_EQ(parse("18446744073709551615"), seconds::max());
  for (const char* text : {"", "+", "++1", "-1", "1.5", "18446744073709551616",
                           "Wed, 21 Oct 2015 07:28:00 GMT", "\u00A05", "5\v"}) {
    EXPECT_EQ(parse(text), std::nullopt) << text;
  }
}

TEST(RetryDelay, FollowsTheServerUpToALimit) {
  EXPECT_EQ(retry_delay({}, 0, 5s), 5s);
  EXPECT_EQ(retry_delay({}, 0, 120s), 30s);
  EXPECT_EQ(retry_delay({}, 0, seconds::max()), 30s);
}

TEST(RetryDelay, IsDrawnBelowABoundThatDoubles) {
  // The bound is 300 ms doubled per retry and cut at 4 s: retry 3 gives 2400 ms, retry 4 would
  // give 4800 ms. The huge count shows that the doubling must not overflow.
  const std::pair<std::uint32_t, milliseconds> bounds[] = {
      {0, 300ms}, {1, 600ms}, {3, 2400ms}, {4, 4s}, {4'000'000'000, 4s}};
  for (const auto& [retry, bound] : bounds) {
    // With 500 even draws, missing the lowest or highest quarter is all but impossible.
    std::vector<milliseconds> drawn(500);
    for (auto& delay : drawn) delay = retry_delay({}, retry, std::nullopt);
    const auto [least, greatest] = std::ranges::minmax(drawn);
    EXPECT_LT(least, bound / 4);
    EXPECT_GT(greatest, bound * 3 / 4);
    EXPECT_LE(greatest, bound);
  }
}

}  // namespace
}  // namespace service
