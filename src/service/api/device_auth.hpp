// The three requests to the deployment's OAuth server. Each is sent by a fresh client without a
// token, and no error of theirs shows a secret.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "service/transport.hpp"

namespace service {

struct DeviceCode {
  static constexpr bool snake_case_keys = true;

  std::optional<std::string> device_code;  // always present in a successful reply
  std::optional<std::string> user_code;
  std::optional<std::string> verification_url;
  std::optional<std::uint64_t> expires_in;  // seconds
  std::optional<std::uint64_t> interval;    // seconds
};

struct OAuthToken {
  static constexpr bool snake_case_keys = true;

  std::optional<std::string> access_token;
  std::optional<std::string> refresh_token;
  std::optional<std::uint64_t> expires_in;  // seconds
  std::optional<std::string> token_type;
};

Reply<DeviceCode> request_device_code(std::string device_name);

// None while the user has yet to confirm the code.
Reply<std::optional<OAuthToken>> poll_device_token(std::string device_code);

Reply<OAuthToken> refresh_token(std::string token);

}  // namespace service
