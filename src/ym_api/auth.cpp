/*
 * Signs a user in by device code and renews the session later. The caller requests a code, shows
 * it, and polls with that same record, waiting between polls itself, until the outcome is
 * `Granted`. Both polling and refreshing turn the token response into credentials in the same way,
 * with the lifetime made into a fixed expiry time. Only a refresh stores its result here;
 * credentials from polling are just returned.
 */
#include "ym_api/auth.hpp"

#include <algorithm>
#include <limits>

#include "service/api/device_auth.hpp"
#include "service/deployment.hpp"
#include "ym_api/credentials.hpp"
#include "ym_api/service_error.hpp"

namespace ym_api {
namespace {

using std::chrono::seconds;
using WallClock = std::chrono::system_clock;

constexpr auto device_name = "Tulvo";
constexpr seconds default_code_lifetime(300);
constexpr seconds default_poll_interval(5);
// A floor under whatever the service asks for: an interval of 1 becomes 3, while a missing one
// becomes the default 5.
constexpr seconds shortest_poll_interval(3);
constexpr seconds refresh_margin = std::chrono::days(7);

// Each request has one of its own.
Result<service::DeviceAuthClient> build_service_client() {
  auto api = service::build_http_client(service::default_client_settings());
  if (!api) return fail(api.error());
  auto settings = service::default_device_auth();
  settings.device_name = device_name;
  return service::DeviceAuthClient{std::move(settings), std::move(*api)};
}

seconds duration_or(std::optional<std::uint64_t> given, seconds fallback) {
  // Longer ones would overflow a clock.
  constexpr seconds longest = std::chrono::years(100);
  // The cap is applied while the number is still unsigned, as a count beyond the signed range
  // could turn negative once made into seconds.
  return given ? seconds(std::min<std::uint64_t>(*given, longest.count())) : fallback;
}

// Seconds since the Unix epoch, saturating at both ends.
std::uint64_t unix_time(WallClock::time_point now, std::uint64_t seconds_later) {
  const std::uint64_t since_epoch =
      std::max(std::chrono::floor<seconds>(now.time_since_epoch()), seconds(0)).count();
  // The addend is cut to the room left below the maximum before the addition, so the sum cannot
  // wrap.
  return since_epoch +
         std::min(seconds_later, std::numeric_limits<std::uint64_t>::max() - since_epoch);
}

Result<Credentials> credentials_from_token(service::OAuthToken token, WallClock::time_point now) {
  // An empty access token is treated like a missing one.
  if (token.access_token.value_or("").empty()) {
    return fail(ClientError::Api, "token response carried no access token");
  }
  Credentials credentials{.access_token = std::move(*token.access_token)};
  // This is also true for a missing token, where moving it changes nothing; the test is there to
  // keep an empty string from passing for a refresh token.
  if (token.refresh_token != "") credentials.refresh_token = std::move(token.refresh_token);
  if (token.expires_in) credentials.expires_at = unix_time(now, *token.expires_in);
  return credentials;
}

auto refresh_refused() {
  return fail(ClientError::Unauthorized, "refresh failed");
}

}  // namespace

base::Async<Result<DeviceCode>> request_device_code() {
  const auto client = build_service_client();
  if (!client) co_return base::fail(client.error());
  const auto code = AWAIT(service::request_device_code(*client));
  if (!code) co_return fail(code.error());
  if (!code->user_code) {
    co_return fail(ClientError::Api, "device code response carried no user code");
  }
  co_return DeviceCode{
      .user_code = *code->user_code,
      .verification_url =
          code->verification_url.value_or(service::deployment().oauth_url + "/device"),
      .device_code = *code->device_code,
      .expires_in = duration_or(code->expires_in, default_code_lifetime),
      .interval =
          std::max(duration_or(code->interval, default_poll_interval), shortest_poll_interval),
  };
}

base::Async<Result<PollOutcome>> poll_device_token(DeviceCode code) {
  const auto client = build_service_client();
  if (!client) co_return base::fail(client.error());
  auto token = AWAIT(service::poll_device_token(*client, code.device_code));
  if (!token) co_return fail(token.error());
  // A successful answer without a token means that the user has not confirmed yet, which is an
  // outcome and not an error.
  if (!*token) co_return Pending{};
  auto credentials = credentials_from_token(std::move(**token), WallClock::now());
  if (!credentials) co_return base::fail(credentials.error());
  co_return Granted{std::move(*credentials)};
}

// An expiry already past counts too. With now at 1,000,000 the limit is 1,604,800: an expiry of
// 1,604,799 is due, one of 1,604,800 is not yet.
bool needs_refresh(const Credentials& credentials, WallClock::time_point now) {
  return credentials.refresh_token && credentials.expires_at &&
         *credentials.expires_at < unix_time(now, refresh_margin.count());
}

base::Async<Result<Credentials>> refresh_credentials(Credentials credentials) {
  using service::ApiError;
  if (!credentials.refresh_token) co_return refresh_refused();
  const auto client = build_service_client();
  if (!client) co_return base::fail(client.error());
  auto token = AWAIT(service::refresh_token(*client, *credentials.refresh_token));
  if (!token) {
    const auto kind = token.error().kind;
    // These two are the service's verdict on the refresh token itself. Other errors keep their
    // kind, so that the caller can tell a final refusal from a passing failure.
    if (kind == ApiError::BadRequest || kind == ApiError::Unauthorized) co_return refresh_refused();
    co_return fail(token.error());
  }

  auto renewed = credentials_from_token(std::move(*token), WallClock::now());
  if (!renewed) co_return renewed;
  // OAuth lets a refresh response leave out the refresh token, and the old one then stays in use.
  // This must come before storing, or the stored credentials could not be refreshed again.
  if (!renewed->refresh_token) renewed->refresh_token = credentials.refresh_token;
  // Failing to store is reported but does not fail the refresh: the caller still gets credentials
  // that work for now.
  AWAIT(report_keyring_failure(store_credentials(*renewed)));
  co_return renewed;
}

}  // namespace ym_api
