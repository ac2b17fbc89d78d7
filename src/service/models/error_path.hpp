// The way from the root of a JSON value to one inside it, as text ("volumes[0][3].durationMs") and
// as segments.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace service {

inline constexpr std::string_view root_path = ".";

// The key of a member, or the index of an element.
using PathSegment = std::variant<std::string, std::uint64_t>;

std::string error_path_text(const std::vector<PathSegment>& segments);

// Empty keys and unreadable indices are dropped.
std::vector<PathSegment> split_error_path(std::string_view path);

// "volumes.durationMs": what all the elements of the lists on the way have in common.
std::string index_free_path(std::string_view path);

}  // namespace service
