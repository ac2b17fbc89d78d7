// Branching on the alternative that a variant holds.
#pragma once

#include <utility>
#include <variant>

namespace base {

template <class... Arms>
struct Overloads : Arms... {
  using Arms::operator()...;
};
template <class... Arms>
Overloads(Arms...) -> Overloads<Arms...>;

// Calls the arm that takes the held alternative.
template <class Variant, class... Arms>
decltype(auto) match(Variant&& variant, Arms... arms) {
  return std::visit(Overloads{std::move(arms)...}, std::forward<Variant>(variant));
}

template <class... Alternatives, class Variant>
bool holds_any(const Variant& variant) {
  return (std::holds_alternative<Alternatives>(variant) || ...);
}

}  // namespace base
