// The three requests to the deployment's OAuth server. No error of theirs shows a secret.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "service/transport.hpp"

namespace service {

// How the program identifies itself to the OAuth server.
struct DeviceAuthSettings {
  std::string device_name;
  std::string client_id;
  std::string client_secret;
  std::optional<std::string> device_id;  // none gives each request for a code a random one

  std::string debug_text() const { return "DeviceAuthSettings { .. }"; }
};

// With the OAuth client of the process's deployment.
DeviceAuthSettings default_device_auth();

struct DeviceAuthClient {
  DeviceAuthSettings settings;
  SharedClient api;  // without a token
};

struct DeviceCode {
  static constexpr bool snake_case_keys = true;

  std::optional<std::string> device_code;  // always present in a successful reply
  std::optional<std::string> user_code;
  std::optional<std::string> verification_url;
  std::optional<std::uint64_t> expires_in;  // seconds
  std::optional<std::uint64_t> interval;    // seconds

  std::string debug_text() const;  // without the device code
};

struct OAuthToken {
  static constexpr bool snake_case_keys = true;

  std::optional<std::string> access_token;
  std::optional<std::string> refresh_token;
  std::optional<std::uint64_t> expires_in;  // seconds
  std::optional<std::string> token_type;

  std::string debug_text() const;  // without the tokens
};

Reply<DeviceCode> request_device_code(DeviceAuthClient client);

// None while the user has yet to confirm the code.
Reply<std::optional<OAuthToken>> poll_device_token(DeviceAuthClient client,
                                                   std::string device_code);

Reply<OAuthToken> refresh_token(DeviceAuthClient client, std::string token);

}  // namespace service
