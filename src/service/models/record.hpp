// What the service's records are made of.
//
// A record is a plain struct, and its declaration is all that its reader needs. Each field reads
// the key that is its name in camelCase (a keyword takes a trailing underscore) or, when the record
// arrives as an array, the element at its position: so the order of the fields matters.
//
//   std::optional<T>, Box<T>          absent when the key is missing or null
//   std::vector<T>, std::map<..., T>  empty when the key is missing; null does not read
//   std::variant<...>                 the first alternative that reads; needs a `choice_name`
//   std::string, bool, double, std::int64_t, std::uint32_t, std::uint64_t, RawJson, a record
//
// A record may declare
//
//   static constexpr auto record_name = "...";     its name in failures, if not that of the struct
//   static constexpr bool snake_case_keys = true;  its keys are its fields' names as they stand
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "service/models/box.hpp"

namespace service {

// The name of an untagged choice in failures.
template <class Variant>
inline constexpr auto choice_name = nullptr;

// An identifier in the form in which it was sent: the text "42" is not the integer 42.
using Id = std::variant<std::int64_t, std::string>;
template <>
inline constexpr auto choice_name<Id> = "Id";

// A type-tagged value whose type is missing or unknown, or which does not read as that type.
struct Other {
  RawJson value;
};

}  // namespace service
