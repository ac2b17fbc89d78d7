#include "service/api/device_auth.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/debug_text.hpp"
#include "base/random.hpp"
#include "base/text.hpp"
#include "service/deployment.hpp"
#include "service/models/reader.hpp"

namespace service {
namespace {

constexpr auto default_device_name = "dremvo";

std::string random_device_id() {
  constexpr std::size_t length = 10;
  return base::random_alphanumeric(length);
}

Reply<base::Json> post_to_oauth(const SharedClient& api, const char* path, Params form) {
  return post_once(api, deployment().oauth_url + path, std::move(form));
}

// The value with each of its texts masked. Their kinds stay, so a reader fails on it as before.
base::Json masked(base::Json value) {
  if (value.is_string()) return "<redacted>";
  if (value.is_structured()) {
    for (auto& inner : value) inner = masked(std::move(inner));
  }
  return value;
}

template <class Record>
Result<Record> read_answer(const base::Json& answer, std::string_view what) {
  if (auto record = from_value<Record>(answer)) return std::move(*record);
  // The reader quotes a text of the wrong kind, which in a garbled answer may be a token.
  const auto failure = from_value<Record>(masked(answer));
  return fail(ApiError::DeviceAuth, fmt::format("could not parse the {}: {}", what,
                                                failure ? "unreadable" : failure.error().message));
}

Reply<OAuthToken> request_token(DeviceAuthClient client, std::string grant_type, Param grant) {
  const auto& settings = client.settings;
  if (settings.client_id.empty()) co_return base::fail(not_configured(&Deployment::client_id));
  if (settings.client_secret.empty()) {
    co_return base::fail(not_configured(&Deployment::client_secret));
  }

  const auto answer = AWAIT(post_to_oauth(client.api, "/token",
                                          {{"grant_type", grant_type},
                                           grant,
                                           {"client_id", settings.client_id},
                                           {"client_secret", settings.client_secret}}));
  if (answer) co_return read_answer<OAuthToken>(*answer, "token");
  auto error = answer.error();
  error.text = without_secret(without_secret(error.text, grant.value), settings.client_secret);
  co_return base::fail(std::move(error));
}

}  // namespace

std::string DeviceCode::debug_text() const {
  return fmt::format(
      "DeviceCode {{ user_code: {}, verification_url: {}, expires_in: {}, interval: {}, .. }}",
      base::debug_text(user_code), base::debug_text(verification_url), base::debug_text(expires_in),
      base::debug_text(interval));
}

std::string OAuthToken::debug_text() const {
  return fmt::format("OAuthToken {{ expires_in: {}, token_type: {}, .. }}",
                     base::debug_text(expires_in), base::debug_text(token_type));
}

DeviceAuthSettings default_device_auth() {
  const auto& deployed = deployment();
  return {.device_name = default_device_name,
          .client_id = deployed.client_id,
          .client_secret = deployed.client_secret};
}

Reply<DeviceCode> request_device_code(DeviceAuthClient client) {
  const auto& settings = client.settings;
  if (settings.client_id.empty()) co_return base::fail(not_configured(&Deployment::client_id));

  const auto answer =
      AWAIT(post_to_oauth(client.api, "/device/code",
                          {{"client_id", settings.client_id},
                           {"device_id", settings.device_id.value_or(random_device_id())},
                           {"device_name", settings.device_name}}));
  if (!answer) co_return base::fail(answer.error());
  auto code = read_answer<DeviceCode>(*answer, "device code");
  if (code && !code->device_code) {
    co_return fail(ApiError::DeviceAuth, "the response carried no device code");
  }
  co_return code;
}

Reply<std::optional<OAuthToken>> poll_device_token(DeviceAuthClient client,
                                                   std::string device_code) {
  auto token = AWAIT(request_token(client, "device_code", {"code", device_code}));
  if (token) co_return std::move(*token);
  auto error = std::move(token.error());
  if (error.kind == ApiError::BadRequest) {
    if (base::contains(error.text, "authorization_pending")) co_return std::nullopt;
    error.kind = ApiError::DeviceAuth;
  }
  co_return base::fail(std::move(error));
}

Reply<OAuthToken> refresh_token(DeviceAuthClient client, std::string token) {
  return request_token(std::move(client), "refresh_token", {"refresh_token", std::move(token)});
}

}  // namespace service
