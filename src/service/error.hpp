// What can go wrong in a request to the service.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace service {

struct ApiError {
  enum Kind : std::uint16_t {
    Unauthorized,
    BadRequest,
    NotFound,
    Conflict,
    PayloadTooLarge,
    RateLimited,
    Http,
    Network,
    TimedOut,
    InvalidResponse,
    IdMissing,
    InvalidBitrate,
    DeviceAuth,
    NotConfigured,  // the text is the key of the empty deployment value
  };

  Kind kind;
  std::string text;
  std::uint16_t status = 0;                         // of Http
  std::optional<std::chrono::seconds> retry_after;  // of RateLimited

  bool operator==(const ApiError&) const = default;
};

std::string display_text(const ApiError& error);

// For a message from a server, which may quote what it was sent.
std::string without_secret(std::string message, std::string_view secret);

template <class T>
using Result = base::Result<T, ApiError>;

inline auto fail(ApiError::Kind kind, std::string text) {
  return base::fail(ApiError{kind, std::move(text)});
}

}  // namespace service
