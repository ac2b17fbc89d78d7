// The names of a struct and of its fields, cut out of the signature that the compiler gives a
// function template. C++20 has no other way to them, short of listing every field twice.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include <boost/pfr/core.hpp>

namespace service::detail {

// "Pager" of "service::Pager", and "total" of "(& place.record.service::Pager::total)}]".
constexpr std::string_view last_identifier(std::string_view text) {
  text = text.substr(0, text.find_last_not_of(")}]") + 1);
  return text.substr(text.find_last_of(":. ") + 1);
}

template <class Record>
constexpr auto struct_name() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  return last_identifier(signature.substr(0, signature.find('<')));
}

// Clang takes the address of a field as a template argument only inside a struct.
template <class Field>
struct Address {
  const Field* field;
};
template <class Field>
Address(const Field*) -> Address<Field>;

template <auto address>
constexpr auto field_name() {
  return last_identifier(__PRETTY_FUNCTION__);
}

// Room for a record that is never built, so that its fields have constant addresses.
template <class Record>
union Place {
  constexpr Place() : nothing() {}
  constexpr ~Place() {}

  char nothing;
  Record record;
};
template <class Record>
inline const Place<Record> place;

template <class Record, std::size_t... index>
constexpr auto field_names_at(std::index_sequence<index...>) {
  return std::array{field_name<Address{&boost::pfr::get<index>(place<Record>.record)}>()...};
}

// In the order of declaration.
template <class Record>
inline constexpr auto field_names =
    field_names_at<Record>(std::make_index_sequence<boost::pfr::tuple_size_v<Record>>());

}  // namespace service::detail
