#include "service/models/mismatch.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/debug_text.hpp"

namespace service::detail {
namespace {

std::string description(const base::Json& value) {
  if (value.is_null()) return "null";
  if (value.is_array()) return "sequence";
  if (value.is_object()) return "map";
  if (value.is_string()) return "string " + base::debug_text(value.get_ref<const std::string&>());
  if (value.is_boolean()) return fmt::format("boolean `{}`", value.dump());
  if (value.is_number_integer()) return fmt::format("integer `{}`", value.dump());

  auto digits = fmt::format("{}", value.get<double>());
  if (digits.find_first_of(".e") == std::string::npos) digits += ".0";
  return fmt::format("floating point `{}`", digits);
}

std::string message(const Mismatch& mismatch) {
  const auto& value = *mismatch.value;
  switch (mismatch.kind) {
    case Mismatch::WrongType:
      return fmt::format("invalid type: {}, expected {}", description(value), mismatch.expected);
    case Mismatch::OutOfRange:
      return fmt::format("invalid value: {}, expected {}", description(value), mismatch.expected);
    case Mismatch::TooLong:
      return fmt::format("invalid length {}, expected {}", value.size(), mismatch.expected);
    case Mismatch::NoAlternative: break;
  }
  return fmt::format("data did not match any variant of untagged enum {}", mismatch.expected);
}

}  // namespace

bool Mismatch::set(Kind kind, const base::Json& value, std::string_view expected) {
  this->kind = kind;
  this->value = &value;
  this->expected = expected;
  return false;
}

bool Mismatch::under(PathSegment segment) {
  path.push_back(std::move(segment));
  return false;
}

ReadError read_error(const Mismatch& mismatch) {
  return {.message = message(mismatch),
          .path = error_path_text({mismatch.path.rbegin(), mismatch.path.rend()}),
          .range = mismatch.range};
}

}  // namespace service::detail
