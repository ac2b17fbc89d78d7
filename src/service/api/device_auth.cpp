#include "service/api/device_auth.hpp"

#include <fmt/core.h>

#include "base/random.hpp"
#include "base/text.hpp"
#include "service/deployment.hpp"
#include "service/models/reader.hpp"
#include "service/verbs.hpp"

namespace service {
namespace {

constexpr std::size_t device_id_length = 10;

Reply<base::Json> post_to_oauth(std::string path, Params form) {
  const auto client = build_http_client(default_client_settings());
  if (!client) co_return base::fail(client.error());
  co_return AWAIT(post_form_absolute(*client, deployment().oauth_url + path, std::move(form)));
}

template <class Record>
Result<Record> read_answer(const base::Json& answer, std::string_view what) {
  // The reader would quote an answer that is one string, and with it any token inside.
  auto record = from_value<Record>(answer.is_string() ? base::Json("<redacted>") : answer);
  if (record) return std::move(*record);
  return fail(ApiError::DeviceAuth,
              fmt::format("could not parse the {}: {}", what, record.error().message));
}

Reply<OAuthToken> request_token(std::string grant_type, Param grant) {
  const auto client_id = configured(&Deployment::client_id);
  if (!client_id) co_return base::fail(client_id.error());
  const auto client_secret = configured(&Deployment::client_secret);
  if (!client_secret) co_return base::fail(client_secret.error());

  const auto answer = AWAIT(post_to_oauth("/token", {{"grant_type", grant_type},
                                                     grant,
                                                     {"client_id", *client_id},
                                                     {"client_secret", *client_secret}}));
  if (answer) co_return read_answer<OAuthToken>(*answer, "token");
  auto error = answer.error();
  error.text = without_secret(without_secret(error.text, grant.value), *client_secret);
  co_return base::fail(std::move(error));
}

}  // namespace

Reply<DeviceCode> request_device_code(std::string device_name) {
  const auto client_id = configured(&Deployment::client_id);
  if (!client_id) co_return base::fail(client_id.error());

  const auto answer = AWAIT(
      post_to_oauth("/device/code", {{"client_id", *client_id},
                                     {"device_id", base::random_alphanumeric(device_id_length)},
                                     {"device_name", device_name}}));
  if (!answer) co_return base::fail(answer.error());
  auto code = read_answer<DeviceCode>(*answer, "device code");
  if (code && !code->device_code) {
    co_return fail(ApiError::DeviceAuth, "the response carried no device code");
  }
  co_return code;
}

Reply<std::optional<OAuthToken>> poll_device_token(std::string device_code) {
  auto token = AWAIT(request_token("device_code", {"code", device_code}));
  if (token) co_return std::move(*token);
  auto error = std::move(token.error());
  if (error.kind == ApiError::BadRequest) {
    if (base::contains(error.text, "authorization_pending")) co_return std::nullopt;
    error.kind = ApiError::DeviceAuth;
  }
  co_return base::fail(std::move(error));
}

Reply<OAuthToken> refresh_token(std::string token) {
  return request_token("refresh_token", {"refresh_token", std::move(token)});
}

}  // namespace service
