#include "service/models/mismatch.hpp"

#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/debug_text.hpp"

namespace service::detail {
namespace {

// The shortest digits that read back as the same float, written out without an exponent and with
// at least one digit after the point: 1e20 is "100000000000000000000.0", 1.5e-7 "0.00000015".
std::string float_text(double number) {
  auto text = fmt::format("{}", number);
  if (!std::isfinite(number)) return text;
  if (const auto e = text.find('e'); e != std::string::npos) {
    int exponent = 0;
    const auto power = std::string_view(text).substr(e + 1);
    std::from_chars(power.data() + (power.front() == '+'), power.data() + power.size(), exponent);
    const bool negative = text.front() == '-';
    auto digits = text.substr(negative, e - negative);
    const auto point = digits.find('.');
    // Where the point goes, counted in digits from the left.
    const int whole =
        static_cast<int>(point == std::string::npos ? digits.size() : point) + exponent;
    if (point != std::string::npos) digits.erase(point, 1);
    if (whole <= 0) {
      digits.insert(0, "0." + std::string(-whole, '0'));
    } else if (std::cmp_less(whole, digits.size())) {
      digits.insert(whole, ".");
    } else {
      digits.append(whole - digits.size(), '0');
    }
    text = (negative ? "-" : "") + digits;
  }
  if (text.find('.') == std::string::npos) text += ".0";
  return text;
}

std::string description(const base::Json& value) {
  if (value.is_null()) return "null";
  if (value.is_array()) return "sequence";
  if (value.is_object()) return "map";
  if (value.is_string()) return "string " + base::debug_text(value.get_ref<const std::string&>());
  if (value.is_boolean()) return fmt::format("boolean `{}`", value.dump());
  if (value.is_number_integer()) return fmt::format("integer `{}`", value.dump());

  return fmt::format("floating point `{}`", float_text(value.get<double>()));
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
