// The looks of buttons, fields, sliders and scrollbars.
#pragma once

#include <optional>

#include "style/theme.hpp"
#include "toolkit/appearance.hpp"

namespace style {

// A given colour holds at rest and under the pointer; without one the icon goes from muted to the
// text colour.
toolkit::ButtonStyle icon_button_style(const AppPalette& palette,
                                       std::optional<toolkit::Color> color = std::nullopt);
toolkit::ButtonStyle text_tab_style(const AppPalette& palette, bool selected);
toolkit::ButtonStyle choice_pill_style(const AppPalette& palette, bool selected);
// A selected row has the hovered look all the time.
toolkit::ButtonStyle list_row_style(const AppPalette& palette, bool selected = false);
// Made from the tile's own colour with white text, so it does not depend on the theme.
toolkit::ButtonStyle colour_tile_style(toolkit::Color color);
toolkit::ButtonStyle result_card_style(const AppPalette& palette);
toolkit::ButtonStyle danger_pill_style(const AppPalette& palette);
// Loses its accent colour when disabled, but keeps its shadow.
toolkit::ButtonStyle primary_button(const AppPalette& palette);
toolkit::ButtonStyle secondary_button(const AppPalette& palette);
toolkit::ButtonStyle play_button_style(const AppPalette& palette);

toolkit::TextInputStyle text_field_style(const AppPalette& palette);

toolkit::SliderStyle seek_slider_style(const AppPalette& palette);
toolkit::SliderStyle large_seek_slider_style(const AppPalette& palette);
// The filled part has the text colour, not the accent of the seek sliders.
toolkit::SliderStyle volume_slider_style(const AppPalette& palette);

// The scroller takes the accent colour under the pointer, while that of the thin one does not
// change.
toolkit::ScrollbarStyle page_scrollbar_style(const AppPalette& palette);
toolkit::ScrollbarStyle thin_scrollbar_style(const AppPalette& palette);

}  // namespace style
