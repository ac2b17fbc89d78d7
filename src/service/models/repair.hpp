// Changing a parsed answer so that a field which failed to read no longer does.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "service/models/read.hpp"

namespace service {

enum class RepairOutcome : std::uint8_t {
  Coerced,  // every value changed was a whole float, and is now that integer
  Nulled,   // at least one value is now null
  Unchanged,
};

// Repairs the value at `path`, and the values of its JSON kind at the same field of every other
// list element: a whole float becomes an integer, anything else null. Integers are left alone when
// a float failed, and when they are within `range`.
RepairOutcome repair_at_path(base::Json& root, std::string_view path,
                             std::optional<IntegerRange> range);

}  // namespace service
