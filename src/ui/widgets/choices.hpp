// A row of chips, one for each value of a setting.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "style/buttons.hpp"
#include "toolkit/layout.hpp"

namespace ui {

template <class Value>
struct Choice {
  Value value;
  std::string_view label;
};

template <class Value>
using Choices = std::vector<Choice<Value>>;

// A chip sends `choose(value)`.
template <class Value>
toolkit::Element choice_row(const style::AppPalette& palette, const Choices<Value>& choices,
                            Value current, auto choose) {
  toolkit::Elements chips;
  for (const auto& [value, label] : choices) {
    chips.push_back(style::choice_chip(palette, label, value == current, choose(value)));
  }
  return toolkit::wrapping_row(std::move(chips), 6, 6);
}

}  // namespace ui
