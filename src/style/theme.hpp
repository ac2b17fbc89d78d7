// The two themes and their palettes.
#pragma once

#include "toolkit/appearance.hpp"

namespace style {

// "Tulvo Dark" and "Tulvo Light".
enum class Theme { Dark, Light };

struct AppPalette {
  toolkit::Color background;
  toolkit::Color surface;
  toolkit::Color surface_raised;
  toolkit::Color border;
  toolkit::Color text;
  toolkit::Color text_muted;
  toolkit::Color accent;
  toolkit::Color on_accent;
  toolkit::Color danger;
  toolkit::Color success;

  bool operator==(const AppPalette&) const = default;
};

// The palette is static, so a callback may keep the reference.
const AppPalette& theme_palette(Theme theme);

}  // namespace style
