// The hairlines between the areas of the window.
#pragma once

#include "style/box_styles.hpp"
#include "toolkit/layout.hpp"

namespace ui {

inline toolkit::Element horizontal_divider(const style::AppPalette& palette) {
  return toolkit::container().style(style::divider_style(palette)).width(toolkit::fill).height(1);
}

inline toolkit::Element vertical_divider(const style::AppPalette& palette) {
  return toolkit::container().style(style::divider_style(palette)).width(1).height(toolkit::fill);
}

}  // namespace ui
