/*
 * Holds the two palettes as compile-time constants and hands out a reference to one of them. The
 * reference stays valid for the whole run, so callers may keep it, but it goes on naming the same
 * palette after a change of theme.
 */
#include "style/theme.hpp"

namespace style {
namespace {

using toolkit::rgb;

constexpr AppPalette light_palette{
    .background = rgb(0xF3F1F6),
    .surface = rgb(0xFFFFFF),
    .surface_raised = rgb(0xEAE6F0),
    .border = rgb(0xDCD6E4),
    .text = rgb(0x1F1B27),
    .text_muted = rgb(0x686178),
    .accent = rgb(0xA86C05),
    .on_accent = rgb(0xFFF7E6),
    .danger = rgb(0xD2405A),
    .success = rgb(0x2E8A55),
};

constexpr AppPalette dark_palette{
    .background = rgb(0x1C1A22),
    .surface = rgb(0x23202B),
    .surface_raised = rgb(0x2D2937),
    .border = rgb(0x3A3546),
    .text = rgb(0xEEEAF3),
    .text_muted = rgb(0xA39CB0),
    .accent = rgb(0xF0B23E),
    .on_accent = rgb(0x2A1D04),
    .danger = rgb(0xF27286),
    .success = rgb(0x7FCB9B),
};

}  // namespace

// A value other than `Theme::Light` gets the dark palette.
const AppPalette& theme_palette(Theme theme) {
  return theme == Theme::Light ? light_palette : dark_palette;
}

}  // namespace style
