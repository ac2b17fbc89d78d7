/*
 * Turns the path of a failed read back into a place in the parsed answer and changes the values
 * there, so that reading can be tried again. repair_at_path first follows the path exactly to the
 * value that failed, then follows it again with each index widened to the whole array, and keeps
 * those values that would fail the same way. Pointers into the tree are gathered before anything
 * is written. They stay valid because a write replaces a value where it stands, and none of them
 * lies inside another, all being at the same depth.
 */
#include "service/models/repair.hpp"

#include <cmath>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/models/error_path.hpp"

namespace service {
namespace {

using base::Json;

// Null when the step leads nowhere. A key looked up in something other than an object finds
// nothing, and an index is checked first because the mutable operator[] would grow the array with
// nulls.
Json* child(Json& value, const PathSegment& segment) {
  if (const auto* key = std::get_if<std::string>(&segment)) {
    const auto found = value.find(*key);
    return found == value.end() ? nullptr : &*found;
  }
  const auto index = std::get<std::uint64_t>(segment);
  return value.is_array() && index < value.size() ? &value[index] : nullptr;
}

const Json* value_at_path(Json& root, std::span<const PathSegment> path) {
  Json* value = &root;
  for (const auto& segment : path) {
    value = child(*value, segment);
    if (!value) break;
  }
  return value;
}

// Each index stands for every element of its array.
void collect_values(Json& value, std::span<const PathSegment> path, std::vector<Json*>& found) {
  // A key and an index are consumed one per call. With the path tracks, 3, id this gathers the id
  // of every track that has one, not only of the fourth.
  if (path.empty()) {
    found.push_back(&value);
  } else if (std::holds_alternative<std::string>(path.front())) {
    if (Json* member = child(value, path.front())) collect_values(*member, path.subspan(1), found);
  } else if (value.is_array()) {
    for (Json& element : value) collect_values(element, path.subspan(1), found);
  }
}

std::vector<Json*> values_at_path(Json& root, std::span<const PathSegment> path) {
  std::vector<Json*> found;
  collect_values(root, path, found);
  return found;
}

// When 2.5 failed, other floats match and integers do not. When an integer failed, other integers
// match unless the range holds them, and floats match too.
bool fails_alike(const Json& value, const Json& failing, std::optional<IntegerRange> range) {
  if (value.is_number_integer()) {
    return failing.is_number_integer() && !(range && range->contains(value));
  }
  return value.is_number() ? failing.is_number() : value.type() == failing.type();
}

// Null unless the value is a whole float within the signed 64-bit range.
Json as_integer(const Json& value) {
  // 2^63 is exact as a double while the largest signed integer is not, hence an inclusive lower
  // and an exclusive upper bound. 3.0 gives 3; 2.5 and NaN fail the trunc comparison and give
  // null.
  constexpr double limit = 0x1p63;
  if (!value.is_number_float()) return nullptr;
  const auto number = value.get<double>();
  if (std::trunc(number) != number || number < -limit || number >= limit) return nullptr;
  if (number < 0) return static_cast<std::int64_t>(number);
  return static_cast<std::uint64_t>(number);
}

}  // namespace

RepairOutcome repair_at_path(Json& root, std::string_view path, std::optional<IntegerRange> range) {
  const auto segments = split_error_path(path);
  const Json* failing = value_at_path(root, segments);
  // A null has no further repair, so a caller that tries again on Unchanged would meet the same
  // failure.
  if (!failing || failing->is_null()) return RepairOutcome::Unchanged;

  auto values = values_at_path(root, segments);
  std::erase_if(values, [&](const Json* value) { return !fails_alike(*value, *failing, range); });
  if (values.empty()) return RepairOutcome::Unchanged;

  auto outcome = RepairOutcome::Coerced;
  for (Json* value : values) {
    *value = as_integer(*value);
    // One null among many coerced values is enough to make the whole outcome Nulled.
    if (value->is_null()) outcome = RepairOutcome::Nulled;
  }
  return outcome;
}

}  // namespace service
