// Picking values out of answers that are not read into a record as they stand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.hpp"
#include "service/reply.hpp"

namespace service {

std::optional<std::string> pick_text(const base::Json& object, std::string_view key);

// Sent as a number or as a text. A fraction is dropped.
std::optional<std::int64_t> pick_number(const base::Json& object, std::string_view key);

// The answer's member of that name, or the whole answer when it has none.
Reply<base::Json> member_or_whole(std::string key, Reply<base::Json> request);

}  // namespace service
