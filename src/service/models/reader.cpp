#include "service/models/reader.hpp"

#include <limits>

namespace service {

using base::Json;

bool IntegerRange::contains(const Json& integer) const {
  if (integer.is_number_unsigned()) return integer.get<std::uint64_t>() <= greatest;
  const auto value = integer.get<std::int64_t>();
  return value >= least && std::cmp_less_equal(value, greatest);
}

namespace detail {
namespace {

template <class Integer>
bool read_integer(const Json& value, Integer& integer, std::string_view name, Mismatch& mismatch) {
  if (!value.is_number_integer()) return mismatch.set(Mismatch::WrongType, value, name);
  constexpr IntegerRange range{std::numeric_limits<Integer>::min(),
                               std::numeric_limits<Integer>::max()};
  if (!range.contains(value)) {
    mismatch.range = range;
    return mismatch.set(Mismatch::OutOfRange, value, name);
  }
  integer = value.get<Integer>();
  return true;
}

}  // namespace

bool read(const Json& value, std::string& text, Mismatch& mismatch) {
  if (!value.is_string()) return mismatch.set(Mismatch::WrongType, value, "a string");
  text = value.get_ref<const std::string&>();
  return true;
}

bool read(const Json& value, bool& flag, Mismatch& mismatch) {
  if (!value.is_boolean()) return mismatch.set(Mismatch::WrongType, value, "a boolean");
  flag = value.get<bool>();
  return true;
}

bool read(const Json& value, std::int64_t& integer, Mismatch& mismatch) {
  return read_integer(value, integer, "i64", mismatch);
}

bool read(const Json& value, std::uint32_t& integer, Mismatch& mismatch) {
  return read_integer(value, integer, "u32", mismatch);
}

bool read(const Json& value, std::uint64_t& integer, Mismatch& mismatch) {
  return read_integer(value, integer, "u64", mismatch);
}

bool read(const Json& value, double& number, Mismatch& mismatch) {
  if (!value.is_number()) return mismatch.set(Mismatch::WrongType, value, "f64");
  number = value.get<double>();
  return true;
}

bool read(const Json& value, Json& raw, Mismatch&) {
  raw = value;
  return true;
}

}  // namespace detail
}  // namespace service
