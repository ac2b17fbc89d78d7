/*
 * Sends requests and turns their outcomes into a body, parsed JSON or an ApiError. get_request
 * builds what both verbs share, send_once makes a single attempt, and get_with_retry and post_once
 * unwrap the body that it returns. Only reads are repeated, with waits that retry_delay chooses.
 */
#include "service/transport.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/random.hpp"
#include "base/text.hpp"
#include "service/answer.hpp"

namespace service {
namespace {

using std::chrono::milliseconds;

// Keeps the shift in retry_delay within an int: the factor stops at 65536.
constexpr std::uint32_t max_doublings = 16;

ApiError error_in(const base::HttpResponse& response, const ApiClient& client,
                  bool judges_sign_in) {
  auto message = without_secret(error_message(response.body, response.status),
                                client.settings.token.value_or(""));
  // A refusal counts as a plain Http error unless the request judges the sign-in and the response
  // is not foreign; only then does error_for_status classify it.
  if (is_refusal(response.status) && (!judges_sign_in || response.foreign)) {
    return {ApiError::Http, std::move(message), static_cast<std::uint16_t>(response.status)};
  }
  return error_for_status(response.status, std::move(message), parse_retry_after(response.headers));
}

}  // namespace

ApiRequest get_request(const SharedClient& client, std::string url, const Params& query) {
  // A url with a query of its own is extended: "x?a=1" with b=2 becomes "x?a=1&b=2".
  if (!query.empty()) url += (base::contains(url, "?") ? '&' : '?') + form_encode(query);
  return {{
      .url = std::move(url),
      .headers = client->headers,
      .timeout = client->settings.timing.timeout,
      .may_authorize = [client](const auto& origin) { return may_authorize(*client, origin); },
  }};
}

// Parameters are taken by value because a coroutine outlives the call that made it, and references
// could dangle across a suspension.
Reply<std::string> send_once(SharedClient client, ApiRequest request) {
  auto response = AWAIT(base::fetch(std::move(request.http)));
  if (!response) co_return base::fail(map_http_error(std::move(response.error())));
  if (is_success(response->status)) co_return std::move(response->body);
  co_return base::fail(error_in(*response, *client, request.judges_sign_in));
}

Reply<base::Json> get_with_retry(SharedClient client, std::string url, Params query) {
  const auto& policy = client->settings.timing.retry;
  for (std::uint32_t retry = 0;; ++retry) {
    const auto body = AWAIT(send_once(client, get_request(client, url, query)));
    // With max_retries at 2, at most three requests are sent. A body that arrives but does not
    // unwrap is returned as an error and not retried.
    if (body || retry == policy.max_retries || !is_passing(body.error())) {
      co_return body.and_then(unwrap_result);
    }
    AWAIT(base::sleep_for(retry_delay(policy, retry, body.error().retry_after)));
  }
}

// Sent once, since after a lost response there is no telling whether the form took effect, and a
// repeat could apply it twice.
Reply<base::Json> post_once(SharedClient client, std::string url, Params form) {
  auto request = get_request(client, std::move(url));
  base::set_header(request.http.headers, "content-type", "application/x-www-form-urlencoded");
  request.http.body = form_encode(form);
  const auto body = AWAIT(send_once(client, std::move(request)));
  co_return body.and_then(unwrap_result);
}

milliseconds retry_delay(const RetryPolicy& policy, std::uint32_t retry,
                         std::optional<std::chrono::seconds> server_delay) {
  if (server_delay) {
    // Compared in seconds, since the server's number may not fit in milliseconds.
    const auto longest = std::chrono::floor<std::chrono::seconds>(policy.max_retry_after);
    // With the default limit of 30 seconds, a server asking for 5 gets 5 and one asking for 60
    // gets 30.
    return *server_delay > longest ? policy.max_retry_after : *server_delay;
  }
  const auto factor = 1 << std::min(retry, max_doublings);
  // Dividing the limit avoids overflow in the product. By default retry 3 has factor 8, and 300 ms
  // is within 4000 / 8, giving 2400; retry 4 has 4000 / 16 = 250, so the limit of 4000 applies.
  const auto longest =
      policy.base_delay > policy.max_delay / factor ? policy.max_delay : policy.base_delay * factor;
  // A random wait up to that bound keeps clients that failed together from returning together.
  return milliseconds(base::random_up_to(longest.count()));
}

}  // namespace service
