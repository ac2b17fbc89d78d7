#include "service/error.hpp"

#include <fmt/core.h>

namespace service {

std::string display_text(const ApiError& error) {
  const auto& text = error.text;
  switch (error.kind) {
    case ApiError::Unauthorized: return "unauthorized: " + text;
    case ApiError::BadRequest: return "bad request: " + text;
    case ApiError::NotFound: return "not found: " + text;
    case ApiError::Conflict: return "conflict: " + text;
    case ApiError::PayloadTooLarge: return "payload too large: " + text;
    case ApiError::RateLimited: return "rate limited: " + text;
    case ApiError::Http: return fmt::format("http {}: {}", error.status, text);
    case ApiError::Network: return "network: " + text;
    case ApiError::TimedOut: return "timed out";
    case ApiError::InvalidResponse: return "invalid server response: " + text;
    case ApiError::IdMissing: return "id missing: " + text;
    case ApiError::InvalidBitrate: return "invalid bitrate: " + text;
    case ApiError::DeviceAuth: return "device auth: " + text;
    case ApiError::NotConfigured: break;
  }
  return text + " is not configured";
}

std::string without_secret(std::string message, std::string_view secret) {
  // A shorter one guards nothing, and could be a piece of any word.
  constexpr std::size_t shortest_secret = 8;
  constexpr std::string_view mask = "<redacted>";
  if (secret.size() < shortest_secret) return message;

  std::string masked;
  std::size_t from = 0;
  for (auto at = message.find(secret); at != std::string::npos; at = message.find(secret, from)) {
    masked.append(message, from, at - from).append(mask);
    from = at + secret.size();
  }
  return masked.append(message, from);
}

}  // namespace service
