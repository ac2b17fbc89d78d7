/*
 * Encodes names, values and path segments byte by byte, each use with its own set of characters
 * that may stay. Input is taken as raw: a percent sign is always escaped, so text that is already
 * encoded gets encoded twice, "%20" becoming "%2520".
 */
#include "service/params.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace service {
namespace {

// Spelled out because std::isalnum depends on the locale and is undefined for negative chars.
bool is_alphanumeric(char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
         (byte >= '0' && byte <= '9');
}

// Letters, digits and the `kept` characters stay.
std::string escape(std::string_view text, std::string_view kept) {
  std::string escaped;
  for (const char byte : text) {
    if (is_alphanumeric(byte) || kept.find(byte) != std::string_view::npos) {
      escaped += byte;
    } else {
      // Without the cast a byte above 7F could print as a negative number. The two bytes of "é" in
      // UTF-8 give %C3%A9.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return escaped;
}

std::string form_escape(std::string_view text) {
  // Spaces are kept and then swapped. A plus in the text has already become %2B, so the two cannot
  // be confused.
  auto escaped = escape(text, "*-._ ");
  std::ranges::replace(escaped, ' ', '+');
  return escaped;
}

}  // namespace

Params repeated_param(const std::string& name, std::vector<std::string> values) {
  Params params;
  for (auto& value : values) params.emplace_back(name, std::move(value));
  return params;
}

std::string form_encode(const Params& params) {
  std::string encoded;
  for (const auto& [name, value] : params) {
    if (!encoded.empty()) encoded += '&';
    encoded += form_escape(name) + '=' + form_escape(value);
  }
  return encoded;
}

std::string percent_encode(std::string_view text) {
  // The client would resolve a segment of dots, and so leave the resource that was meant.
  if (text == "." || text == "..") return escape(text, "");
  // A slash, a question mark and a hash are escaped, so "a/b" stays one segment as a%2Fb.
  return escape(text, "-._~!$&'()*+,;=:@");
}

}  // namespace service
