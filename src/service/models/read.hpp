// Reading a record out of a parsed JSON value, strictly: one value that does not fit fails it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/json.hpp"
#include "base/result.hpp"

namespace service {

struct IntegerRange {
  std::int64_t least;
  std::uint64_t greatest;

  bool contains(const base::Json& integer) const;
};

struct ReadError {
  std::string message;
  std::string path;                   // "tracks[3].title"; "." for the root
  std::optional<IntegerRange> range;  // what the field takes, when an integer was outside it
};

// Defined in reader.hpp, and instantiated for the service's records in roots.cpp.
template <class T>
base::Result<T, ReadError> from_value(const base::Json& value);

}  // namespace service
