#include "service/answer.hpp"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/number.hpp"
#include "base/text.hpp"

namespace service {
namespace {

using base::Json;
using base::member;

// Joins those of the two values that are strings.
std::optional<std::string> joined(const Json& first, const char* separator, const Json& second) {
  if (!first.is_string() && !second.is_string()) return std::nullopt;
  if (!first.is_string()) return second.get<std::string>();
  if (!second.is_string()) return first.get<std::string>();
  return first.get<std::string>() + separator + second.get<std::string>();
}

std::optional<std::string> error_name_message(const Json& value) {
  return joined(member(value, "name"), ": ", member(value, "message"));
}

std::optional<std::string> message_in(const Json& body) {
  for (const Json* holder : {&member(body, "result"), &body, &member(body, "error")}) {
    if (auto message = error_name_message(*holder)) return message;
  }
  const auto description =
      body.contains("errorDescription") ? "errorDescription" : "error_description";
  auto message = joined(member(body, "error"), " ", member(body, description));
  return message == "" ? std::nullopt : message;
}

}  // namespace

Json without_envelope(Json value) {
  const auto result = value.find("result");
  return std::move(result == value.end() ? value : *result);
}

Result<Json> unwrap_result(std::string_view body) {
  if (body.empty()) return Json();
  auto value = base::parse_json(body);
  if (!value) return fail(ApiError::InvalidResponse, "response is not json: " + value.error());
  return without_envelope(std::move(*value));
}

std::string error_message(std::string_view body, int status) {
  const auto value = base::parse_json(body);
  const auto message = value ? message_in(*value) : std::nullopt;
  return message.value_or(fmt::format("http {}", status));
}

std::optional<std::chrono::seconds> parse_retry_after(const base::HttpHeaders& headers) {
  const auto value = base::header_value(headers, "retry-after").value_or("");
  const auto visible = [](unsigned char byte) {
    return byte == '\t' || (byte >= 0x20 && byte < 0x7F);
  };
  if (!std::ranges::all_of(value, visible)) return std::nullopt;
  // So the only white space left to trim is spaces and tabs.
  const auto count = base::parse_integer<std::uint64_t>(base::trim(value));
  if (!count) return std::nullopt;
  return std::chrono::seconds(std::min<std::uint64_t>(*count, std::chrono::seconds::max().count()));
}

ApiError error_for_status(int status, std::string message,
                          std::optional<std::chrono::seconds> retry_after) {
  if (is_refusal(status)) return {ApiError::Unauthorized, std::move(message)};
  switch (status) {
    case 400: return {ApiError::BadRequest, std::move(message)};
    case 404: return {ApiError::NotFound, std::move(message)};
    case 409: return {ApiError::Conflict, std::move(message)};
    case 413: return {ApiError::PayloadTooLarge, std::move(message)};
    case 429:
      return {
          .kind = ApiError::RateLimited, .text = std::move(message), .retry_after = retry_after};
    case 502: return {ApiError::Network, "bad gateway"};
    default: return {ApiError::Http, std::move(message), static_cast<std::uint16_t>(status)};
  }
}

ApiError map_http_error(base::HttpError error) {
  switch (error.kind) {
    case base::HttpError::TimedOut: return {ApiError::TimedOut};
    case base::HttpError::Undecodable: return {ApiError::InvalidResponse, std::move(error.text)};
    case base::HttpError::Failed: break;
  }
  return {ApiError::Network, std::move(error.text)};
}

bool is_passing(const ApiError& error) {
  return error.kind == ApiError::Network || error.kind == ApiError::TimedOut ||
         error.kind == ApiError::RateLimited ||
         (error.kind == ApiError::Http && is_server_failure(error.status));
}

}  // namespace service
