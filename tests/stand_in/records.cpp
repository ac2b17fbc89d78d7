/*
 * Looks up values by exact name, case included, in a front-to-back scan that keeps duplicates in
 * order; an absent name differs from an empty value.
 */
#include "stand_in/records.hpp"

namespace stand_in {

std::optional<std::string> value_of(const Pairs& pairs, std::string_view name) {
  for (const auto& [key, value] : pairs) {
    if (key == name) return value;
  }
  return std::nullopt;
}

std::vector<std::string> values_of(const Pairs& pairs, std::string_view name) {
  std::vector<std::string> values;
  for (const auto& [key, value] : pairs) {
    if (key == name) values.push_back(value);
  }
  return values;
}

}  // namespace stand_in
