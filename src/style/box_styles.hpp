// The looks of containers.
#pragma once

#include <numbers>

#include "style/theme.hpp"
#include "toolkit/appearance.hpp"

namespace style {

// The radius that makes a pill or a circle.
inline constexpr float fully_round = 999;
// The angle of a gradient that runs from the top left to the bottom right.
inline constexpr float diagonal = 0.75f * std::numbers::pi_v<float>;

// For what is dark on light in both themes.
inline constexpr toolkit::Color ink = toolkit::rgb(0x1C1A22);

toolkit::Border outline(const AppPalette& palette);
toolkit::Shadow drop_shadow(float alpha, float drop, float blur);

toolkit::BoxStyle app_background_style(const AppPalette& palette);
toolkit::BoxStyle surface_panel_style(const AppPalette& palette);
toolkit::BoxStyle card_style(const AppPalette& palette);
toolkit::BoxStyle raised_panel_style(const AppPalette& palette);
toolkit::BoxStyle raised_fill_style(const AppPalette& palette, float radius);
toolkit::BoxStyle accent_pill_style(const AppPalette& palette);
toolkit::BoxStyle tab_indicator_style(const AppPalette& palette, bool selected);
toolkit::BoxStyle divider_style(const AppPalette& palette);
toolkit::BoxStyle badge_style(const AppPalette& palette);
toolkit::BoxStyle outline_pill_style(const AppPalette& palette);
toolkit::BoxStyle colour_swatch_style(toolkit::Color color);

toolkit::BoxStyle popover_card_style(const AppPalette& palette);
toolkit::BoxStyle menu_card_style(const AppPalette& palette);
toolkit::BoxStyle dialog_card_style(const AppPalette& palette);
toolkit::BoxStyle scrim_style();
toolkit::BoxStyle toast_style(const AppPalette& palette);
toolkit::BoxStyle cover_shadow_style();
toolkit::BoxStyle qr_card_style(const AppPalette& palette);

toolkit::BoxStyle sign_in_backdrop_style(const AppPalette& palette);
toolkit::BoxStyle wave_panel_style(const AppPalette& palette);
toolkit::BoxStyle now_playing_scrim_style(const AppPalette& palette);
toolkit::BoxStyle brand_gradient_style(const AppPalette& palette);

// The hues are in degrees.
toolkit::BoxStyle cover_placeholder_style(float hue1, float hue2, float radius);

}  // namespace style
