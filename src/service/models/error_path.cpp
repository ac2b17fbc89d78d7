#include "service/models/error_path.hpp"

#include <algorithm>
#include <optional>

#include "base/match.hpp"
#include "base/number.hpp"

namespace service {
namespace {

// Removes the text up to the next separator, and the separator, and returns that text.
std::string_view take_until(std::string_view& text, char separator) {
  const auto piece = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(piece.size() + 1, text.size()));
  return piece;
}

std::optional<std::uint64_t> parse_index(std::string_view text) {
  while (text.starts_with('[')) text.remove_prefix(1);
  return base::parse_integer<std::uint64_t>(text);
}

}  // namespace

std::string error_path_text(const std::vector<PathSegment>& segments) {
  if (segments.empty()) return std::string(root_path);
  std::string path;
  for (const auto& segment : segments) {
    path += base::match(
        segment, [&](const std::string& key) { return path.empty() ? key : "." + key; },
        [](std::uint64_t index) { return "[" + std::to_string(index) + "]"; });
  }
  return path;
}

std::vector<PathSegment> split_error_path(std::string_view path) {
  std::vector<PathSegment> segments;
  while (!path.empty()) {
    auto part = take_until(path, '.');
    if (const auto key = take_until(part, '['); !key.empty()) {
      segments.emplace_back(std::string(key));
    }
    while (!part.empty()) {
      if (const auto index = parse_index(take_until(part, ']'))) segments.emplace_back(*index);
    }
  }
  return segments;
}

std::string index_free_path(std::string_view path) {
  std::string keys;
  while (!path.empty()) {
    keys += take_until(path, '[');
    take_until(path, ']');
  }
  keys.erase(0, keys.find_first_not_of('.'));
  return keys;
}

}  // namespace service
