// The debug text of any value, derived from its declaration:
//
//   a struct with a Boost.Describe description   Name { field: value, field: value }
//   any other plain struct                       Name(value, value), or Name without fields
//   a described enumeration                      its enumerator
//   a variant or a pointer                       what it holds
//
// A type renames itself with `static constexpr auto debug_name`, and one that holds a secret or
// bulk data writes its own text with a member `std::string debug_text() const`.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>

#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <boost/pfr/core.hpp>
#include <fmt/core.h>

#include "base/result.hpp"

namespace base {

template <class T>
std::string debug_text(const T& value);

namespace detail {

std::string quoted_text(std::string_view text);
std::string unqualified_name(const std::type_info& type);

template <class T, template <class...> class Template>
inline constexpr bool is_a = false;
template <template <class...> class Template, class... Args>
inline constexpr bool is_a<Template<Args...>, Template> = true;

inline void append_item(std::string& list, std::string_view item) {
  list.append(list.empty() ? "" : ", ").append(item);
}

template <class T>
std::string debug_name() {
  if constexpr (requires { T::debug_name; }) {
    return T::debug_name;
  } else {
    return unqualified_name(typeid(T));
  }
}

template <class T>
std::string record_text(const T& record) {
  namespace describe = boost::describe;
  std::string fields;
  if constexpr (describe::has_describe_members<T>::value) {
    boost::mp11::mp_for_each<describe::describe_members<T, describe::mod_public>>([&](auto field) {
      append_item(fields, std::string(field.name) + ": " + base::debug_text(record.*field.pointer));
    });
    return debug_name<T>() + " { " + fields + " }";
  } else if constexpr (std::is_empty_v<T>) {
    return debug_name<T>();
  } else {
    boost::pfr::for_each_field(
        record, [&](const auto& field) { append_item(fields, base::debug_text(field)); });
    return debug_name<T>() + "(" + fields + ")";
  }
}

template <class T, class Error>
std::string result_text(const Result<T, Error>& result) {
  if (!result) return "Err(" + base::debug_text(result.error()) + ")";
  if constexpr (std::is_void_v<T>) {
    return "Ok(())";
  } else {
    return "Ok(" + base::debug_text(*result) + ")";
  }
}

}  // namespace detail

template <class T>
std::string debug_text(const T& value) {
  using detail::is_a;
  if constexpr (requires { value.debug_text(); }) {
    return value.debug_text();
  } else if constexpr (std::is_arithmetic_v<T>) {
    return fmt::format("{}", value);
  } else if constexpr (std::is_enum_v<T>) {
    return boost::describe::enum_to_string(value, "?");
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    return detail::quoted_text(value);
  } else if constexpr (is_a<T, std::chrono::duration>) {
    return fmt::format("{}s", std::chrono::duration<double>(value).count());
  } else if constexpr (is_a<T, std::chrono::time_point>) {
    return base::debug_text(value.time_since_epoch());
  } else if constexpr (is_a<T, std::optional>) {
    return value ? "Some(" + base::debug_text(*value) + ")" : "None";
  } else if constexpr (is_a<T, tl::expected>) {
    return detail::result_text(value);
  } else if constexpr (is_a<T, std::pair>) {
    return "(" + base::debug_text(value.first) + ", " + base::debug_text(value.second) + ")";
  } else if constexpr (requires { value.valueless_by_exception(); }) {
    return std::visit([](const auto& held) { return base::debug_text(held); }, value);
  } else if constexpr (requires { *value; }) {
    return value ? base::debug_text(*value) : "None";
  } else if constexpr (requires { value.begin(); }) {
    std::string items;
    for (const auto& item : value) detail::append_item(items, base::debug_text(item));
    return "[" + items + "]";
  } else {
    return detail::record_text(value);
  }
}

}  // namespace base
