// Reading the service's answers: the envelope of a success, and the error in a failure.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/http.hpp"
#include "base/json.hpp"
#include "service/error.hpp"

namespace service {

inline bool is_success(int status) {
  return status >= 200 && status <= 299;
}

inline bool is_refusal(int status) {
  return status == 401 || status == 403;
}

inline bool is_server_failure(int status) {
  return status >= 500;
}

// The member "result" of an object that has one; any other value as it is.
base::Json without_envelope(base::Json value);

// As above, for a body. An empty one is null.
Result<base::Json> unwrap_result(std::string_view body);

// The readable message of an error body, or "http {status}".
std::string error_message(std::string_view body, int status);

// Only a number of seconds in visible ASCII counts, not a date.
std::optional<std::chrono::seconds> parse_retry_after(const base::HttpHeaders& headers);

ApiError error_for_status(int status, std::string message,
                          std::optional<std::chrono::seconds> retry_after);

ApiError map_http_error(base::HttpError error);

// Whether the same request may succeed a little later.
bool is_passing(const ApiError& error);

}  // namespace service
