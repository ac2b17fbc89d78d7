/*
 * Turns the colours of a palette into the looks of containers. Each function fills in only the
 * fields that matter to it and leaves the others at their defaults, so a style without a text
 * colour or a background does not choose one. The border, the black shadow and the floating card
 * are shared helpers, and a change to one reaches the styles built from it. Nothing is kept
 * between calls, so a change of theme shows once the styles are built again with the other
 * palette.
 */
#include "style/box_styles.hpp"

#include <algorithm>
#include <cmath>

namespace style {
namespace {

using namespace toolkit;

Gradient blend(float angle, Color from, Color to) {
  return {angle, {{0, from}, {1, to}}};
}

// Leaves the text colour unset, unlike the panels, so the contents have to get theirs from
// elsewhere.
BoxStyle floating_card(const AppPalette& palette, float radius, Shadow shadow) {
  return {.background = palette.surface,
          .border = outline(palette),
          .radius = radius,
          .shadow = shadow};
}

// Takes the hue in degrees, the other two from 0 to 1, and gives an opaque colour. The three
// components follow one curve, each centred on its own hue. For `hsl(0, 0.70f, 0.60f)` half the
// chroma is 0.7 * 0.4 = 0.28, so red is 0.88, while green and blue, both 120° away, are 0.32.
Color hsl(float hue, float saturation, float lightness) {
  const float half_chroma = saturation * std::min(lightness, 1 - lightness);
  // A component is strongest within 60° of its own hue, and weakest from 120° away.
  const auto component = [=](float own_hue) {
    // The remainder lies between -180 and 180, which makes the distance go the short way round:
    // hue 350 is 10° from red, not 350°.
    const float distance = std::abs(std::remainder(hue - own_hue, 360.0f));
    // Between 60° and 120° the factor falls in a straight line from 1 to -1; at 90° it is 0 and
    // the component equals the lightness.
    return lightness + half_chroma * std::clamp((90 - distance) / 30, -1.0f, 1.0f);
  };
  return {component(0), component(120), component(240), 1};
}

}  // namespace

Border outline(const AppPalette& palette) {
  return {palette.border, 1};
}

Shadow drop_shadow(float alpha, float drop, float blur) {
  return {with_alpha(black, alpha), {0, drop}, blur};
}

BoxStyle app_background_style(const AppPalette& palette) {
  return {.background = palette.background, .text_color = palette.text};
}

BoxStyle surface_panel_style(const AppPalette& palette) {
  return {.background = palette.surface, .text_color = palette.text};
}

BoxStyle card_style(const AppPalette& palette) {
  return {.background = palette.surface, .border = outline(palette), .radius = 14};
}

BoxStyle raised_panel_style(const AppPalette& palette) {
  return {.background = palette.surface_raised, .text_color = palette.text, .radius = 6};
}

BoxStyle raised_fill_style(const AppPalette& palette, float radius) {
  return {.background = palette.surface_raised, .radius = radius};
}

BoxStyle accent_pill_style(const AppPalette& palette) {
  return {.background = palette.accent, .radius = fully_round};
}

BoxStyle tab_indicator_style(const AppPalette& palette, bool selected) {
  return {.background = selected ? palette.accent : Color()};
}

BoxStyle divider_style(const AppPalette& palette) {
  return {.background = palette.border};
}

BoxStyle badge_style(const AppPalette& palette) {
  return {.text_color = palette.text_muted, .border = outline(palette), .radius = 5};
}

BoxStyle outline_pill_style(const AppPalette& palette) {
  return {.border = outline(palette), .radius = fully_round};
}

BoxStyle colour_swatch_style(Color color) {
  return {.background = color, .radius = 10};
}

BoxStyle popover_card_style(const AppPalette& palette) {
  return floating_card(palette, 12, drop_shadow(0.3f, 12, 30));
}

BoxStyle menu_card_style(const AppPalette& palette) {
  return floating_card(palette, 10, drop_shadow(0.3f, 10, 28));
}

BoxStyle dialog_card_style(const AppPalette& palette) {
  return floating_card(palette, 14, drop_shadow(0.35f, 18, 50));
}

BoxStyle scrim_style() {
  return {.background = with_alpha(black, 0.45f)};
}

// The text colour of the palette serves as the background here, so the text on it needs a colour
// that contrasts with that.
BoxStyle toast_style(const AppPalette& palette) {
  return {.background = palette.text, .radius = fully_round, .shadow = drop_shadow(0.3f, 6, 18)};
}

BoxStyle cover_shadow_style() {
  return {.radius = 16, .shadow = drop_shadow(0.35f, 18, 50)};
}

BoxStyle qr_card_style(const AppPalette& palette) {
  // No theme is passed in, so it is told from the palette: one that differs from the dark palette
  // gets the fainter shadow.
  const bool dark = palette == theme_palette(Theme::Dark);
  return {.background = white, .radius = 16, .shadow = drop_shadow(dark ? 0.45f : 0.14f, 18, 50)};
}

BoxStyle sign_in_backdrop_style(const AppPalette& palette) {
  return {.background = blend(0.4f, palette.surface, mix(palette.surface, palette.accent, 0.14f)),
          .text_color = palette.text};
}

BoxStyle wave_panel_style(const AppPalette& palette) {
  return {.background = blend(0, palette.surface, mix(palette.surface, palette.accent, 0.1f)),
          .border = outline(palette),
          .radius = 16};
}

BoxStyle now_playing_scrim_style(const AppPalette& palette) {
  // By the same measure as `diagonal`, an angle of π runs straight down, so the scrim goes from
  // 0.55 at the top to 0.92 at the bottom.
  return {.background = blend(std::numbers::pi_v<float>, with_alpha(palette.background, 0.55f),
                              with_alpha(palette.background, 0.92f))};
}

BoxStyle brand_gradient_style(const AppPalette& palette) {
  // The two colours are the same in both themes, so the text is `ink`; the palette's own text
  // colour is light in the dark theme.
  return {.background = blend(diagonal, rgb(0x8E7AB5), rgb(0xE0A84B)),
          .text_color = ink,
          .border = outline(palette),
          .radius = fully_round};
}

BoxStyle cover_placeholder_style(float hue1, float hue2, float radius) {
  // The middle stop has the plain average of the hues, so 40 and 100 give 70. Saturation and
  // lightness fall from stop to stop, which leaves the bottom right corner darkest.
  return {.background = Gradient{diagonal,
                                 {{0, hsl(hue1, 0.70f, 0.60f)},
                                  {0.55f, hsl((hue1 + hue2) / 2, 0.45f, 0.30f)},
                                  {1, hsl(hue2, 0.40f, 0.16f)}}},
          .radius = radius};
}

}  // namespace style
