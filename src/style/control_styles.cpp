/*
 * Derives the looks of controls from the palette. A button style holds one box for each of four
 * states, and most start from one of two helpers: one gives the hovered and pressed states a new
 * background and text colour, the other repeats a single box. Several functions then overwrite one
 * state of the result. Others start from a complete style, such as the secondary button or the
 * seek slider, so a change to that one shows in its variants too.
 */
#include "style/control_styles.hpp"

#include "style/box_styles.hpp"

namespace style {
namespace {

using namespace toolkit;

// A button that looks one way at rest or disabled, and another under the pointer.
ButtonStyle lighting_up(const BoxStyle& rest, Background background, Color text_color) {
  // Starting from a copy keeps the border, radius and shadow of the rest state, so the shape stays
  // the same under the pointer.
  BoxStyle lit = rest;
  lit.background = std::move(background);
  lit.text_color = text_color;
  return {.active = rest, .hovered = lit, .pressed = lit, .disabled = rest};
}

// Also a starting point for styles that differ in one state only, which the caller sets
// afterwards.
ButtonStyle unchanging(const BoxStyle& style) {
  return {style, style, style, style};
}

BoxStyle pill(Color background, Color text_color, Shadow shadow = {}) {
  return {
      .background = background, .text_color = text_color, .radius = fully_round, .shadow = shadow};
}

}  // namespace

ButtonStyle icon_button_style(const AppPalette& palette, std::optional<Color> color) {
  auto style = lighting_up({.text_color = color.value_or(palette.text_muted), .radius = 8},
                           palette.surface_raised, color.value_or(palette.text));
  // Must come after `lighting_up`, which makes the disabled state equal to the rest state. It is
  // based on the muted colour even when a colour was given.
  style.disabled.text_color = with_alpha(palette.text_muted, 0.45f);
  return style;
}

// A selected tab already has the text colour that the pointer brings, so only an unselected one is
// seen to brighten.
ButtonStyle text_tab_style(const AppPalette& palette, bool selected) {
  return lighting_up({.text_color = selected ? palette.text : palette.text_muted}, Color(),
                     palette.text);
}

ButtonStyle choice_pill_style(const AppPalette& palette, bool selected) {
  return selected ? unchanging(pill(palette.accent, palette.on_accent)) : secondary_button(palette);
}

ButtonStyle list_row_style(const AppPalette& palette, bool selected) {
  const auto style = lighting_up({.text_color = palette.text_muted, .radius = 8},
                                 palette.surface_raised, palette.text);
  // A selected row keeps the hovered look in every state, so it looks just like a row under the
  // pointer.
  return selected ? unchanging(style.hovered) : style;
}

ButtonStyle colour_tile_style(Color color) {
  // Both gradients end in the same dark shade, captured once, so the pointer lightens the top left
  // corner and leaves the bottom right as it was.
  const auto fading = [shade = mix(color, black, 0.45f)](Color from) {
    return Gradient{diagonal, {{0, from}, {1, shade}}};
  };
  return lighting_up({.background = fading(color), .text_color = white, .radius = 10},
                     fading(mix(color, white, 0.12f)), white);
}

ButtonStyle result_card_style(const AppPalette& palette) {
  BoxStyle rest = card_style(palette);
  // The card style sets no text colour, so the muted one is added here for the rest state.
  rest.text_color = palette.text_muted;
  return lighting_up(rest, palette.surface_raised, palette.text);
}

ButtonStyle danger_pill_style(const AppPalette& palette) {
  auto style = unchanging(pill(palette.danger, white));
  // The pressed state keeps the plain danger colour, so pressing takes the highlight away again.
  style.hovered.background = mix(palette.danger, white, 0.1f);
  return style;
}

// Hovering moves the accent towards the text colour and pressing towards the background, so the
// two go opposite ways in either theme: in the light one hovering darkens and pressing lightens,
// in the dark one the reverse.
ButtonStyle primary_button(const AppPalette& palette) {
  const Shadow shadow = drop_shadow(0.18f, 4, 12);
  return {
      .active = pill(palette.accent, palette.on_accent, shadow),
      .hovered = pill(mix(palette.accent, palette.text, 0.12f), palette.on_accent, shadow),
      .pressed = pill(mix(palette.accent, palette.background, 0.12f), palette.on_accent, shadow),
      .disabled = pill(palette.surface_raised, palette.text_muted, shadow),
  };
}

ButtonStyle secondary_button(const AppPalette& palette) {
  BoxStyle rest = outline_pill_style(palette);
  rest.text_color = palette.text;
  return lighting_up(rest, palette.surface_raised, palette.text);
}

ButtonStyle play_button_style(const AppPalette& palette) {
  auto style = unchanging(pill(palette.text, palette.background));
  // Without this a disabled button would keep the full contrast of the text colour on the
  // background.
  style.disabled = pill(palette.surface_raised, palette.text_muted);
  return style;
}

TextInputStyle text_field_style(const AppPalette& palette) {
  // The border is 1 wide in both states, so focus changes its colour and not the size of the
  // field.
  const auto field = [&](Color border) {
    return BoxStyle{.background = palette.surface, .border = {border, 1}, .radius = fully_round};
  };
  return {.active = field(palette.border),
          .focused = field(palette.accent),
          .value = palette.text,
          .placeholder = palette.text_muted,
          .selection = with_alpha(palette.accent, 0.35f)};
}

SliderStyle seek_slider_style(const AppPalette& palette) {
  return {.filled = palette.accent,
          .empty = palette.surface_raised,
          .rail_width = 4,
          .handle = palette.text,
          .handle_radius = 6};
}

SliderStyle large_seek_slider_style(const AppPalette& palette) {
  auto style = seek_slider_style(palette);
  style.rail_width = 6;
  style.handle_radius = 8;
  return style;
}

SliderStyle volume_slider_style(const AppPalette& palette) {
  auto style = seek_slider_style(palette);
  style.filled = palette.text;
  return style;
}

ScrollbarStyle page_scrollbar_style(const AppPalette& palette) {
  // Only the scroller under the pointer differs from the thin scrollbar.
  auto style = thin_scrollbar_style(palette);
  style.scroller_hovered = palette.accent;
  return style;
}

ScrollbarStyle thin_scrollbar_style(const AppPalette& palette) {
  return {.scroller = palette.border, .scroller_hovered = palette.border, .radius = fully_round};
}

}  // namespace style
