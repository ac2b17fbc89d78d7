/*
 * Folds the service client's errors into the fewer kinds of `ClientError`, searching the message
 * text where a device sign-in failed.
 */
#include "ym_api/service_error.hpp"

#include "base/text.hpp"

namespace ym_api {
namespace {

// The order of the tests decides: a text with both "expired" and "invalid_grant" counts as an
// expired code, not as `Unauthorized`.
ClientError device_auth_error(std::string text) {
  const auto says = [lower = base::ascii_lower(text)](std::string_view words) {
    return base::contains(lower, words);
  };
  if (says("expired") || says("timed out")) return {ClientError::CodeExpired};
  if (says("denied")) return {ClientError::Denied};
  const bool refused = says("invalid_grant") || says("bad refresh");
  return {refused ? ClientError::Unauthorized : ClientError::Api, std::move(text)};
}

}  // namespace

ClientError map_service_error(service::ApiError error) {
  using service::ApiError;
  switch (error.kind) {
    case ApiError::Unauthorized: return {ClientError::Unauthorized, std::move(error.text)};
    case ApiError::RateLimited:
    case ApiError::Network: return {ClientError::Network, std::move(error.text)};
    case ApiError::TimedOut: return {ClientError::Network, display_text(error)};
    case ApiError::DeviceAuth: return device_auth_error(std::move(error.text));
    // Kinds not listed above end up as `Api`, described by `display_text` instead of their bare
    // text.
    default: return {ClientError::Api, display_text(error)};
  }
}

}  // namespace ym_api
