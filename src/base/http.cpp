#include "base/http.hpp"

#include <algorithm>

#include "base/http_exchange.hpp"
#include "base/text.hpp"

namespace base {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int max_redirects = 10;

void remove_header(HttpHeaders& headers, std::string_view name) {
  std::erase_if(headers, [&](const auto& header) { return header.first == name; });
}

bool is_redirect(int status) {
  return (status >= 301 && status <= 303) || status == 307 || status == 308;
}

void redirect(HttpRequest& request, int status, std::string location) {
  request.url = std::move(location);
  if (status == 307 || status == 308) return;
  request.body.reset();
  remove_header(request.headers, "content-type");
}

HttpRequest next_hop(HttpRequest request, const Origin& origin, Clock::time_point deadline) {
  if (!request.may_authorize || !request.may_authorize(origin)) {
    remove_header(request.headers, "authorization");
  }
  // To libcurl a time-out of zero is none at all.
  using std::chrono::milliseconds;
  request.timeout =
      std::max(std::chrono::ceil<milliseconds>(deadline - Clock::now()), milliseconds(1));
  return request;
}

}  // namespace

bool is_header_name(std::string_view text) {
  constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyz0123456789!#$%&'*+-.^_`|~";
  return !text.empty() && ascii_lower(text).find_first_not_of(allowed) == std::string::npos;
}

bool is_header_value(std::string_view text) {
  return std::ranges::all_of(
      text, [](unsigned char byte) { return byte == '\t' || (byte >= 0x20 && byte != 0x7F); });
}

std::optional<std::string_view> header_value(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (key == name) return value;
  }
  return std::nullopt;
}

void set_header(HttpHeaders& headers, std::string name, std::string value) {
  remove_header(headers, name);
  headers.emplace_back(std::move(name), std::move(value));
}

// libcurl could follow redirects itself, but not ask at each of them who may see the token.
Async<HttpResult> fetch(HttpRequest request) {
  const auto deadline = Clock::now() + request.timeout;
  const auto asked = origin_of(request.url);
  for (int redirects = 0; redirects <= max_redirects; ++redirects) {
    const auto origin = origin_of(request.url);
    if (!origin) co_return fail(HttpError{HttpError::Failed, "not an http or https address"});

    auto answer = AWAIT(detail::http_exchange(next_hop(request, *origin, deadline)));
    if (!answer) co_return fail(std::move(answer.error()));
    auto& [response, location] = *answer;
    if (!is_redirect(response.status) || location.empty()) {
      response.foreign = origin != asked;
      co_return std::move(response);
    }
    redirect(request, response.status, std::move(location));
  }
  co_return fail(HttpError{HttpError::Failed, "too many redirects"});
}

}  // namespace base
