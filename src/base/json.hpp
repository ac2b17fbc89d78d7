// Parsing and writing JSON without exceptions. Code that looks inside a value includes
// <nlohmann/json.hpp> itself.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "base/result.hpp"

namespace base {

using Json = nlohmann::json;

// Deeper values would overflow the stack when they are copied or read.
inline constexpr int max_json_depth = 128;

// An object keeps the last of a repeated key.
Result<Json> parse_json(std::string_view text);

// As `parse_json`, but fails when the outermost object repeats one of `keys`.
Result<Json> parse_json_with_unique(std::initializer_list<std::string_view> keys,
                                    std::string_view text);

// No white space between tokens; invalid UTF-8 is replaced.
std::string compact_json(const Json& value);

// The member of an object; null for a missing key and for a value that is no object.
const Json& member(const Json& value, std::string_view key);

}  // namespace base
