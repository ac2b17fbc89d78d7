/*
 * Draws the word mark and the avatar from the palette alone, without keeping any state.
 */
#include "ui/widgets/brand.hpp"

#include "ui/vocabulary.hpp"
#include "ym_api/labels.hpp"

namespace ui {

Element brand_header_view(const AppPalette& palette) {
  constexpr float baseline = 6;  // from the bottom of the line
  // Align::End sets the dot's box at the foot of the row, and its bottom padding then lifts the
  // dot to where the letters stand.
  const Element dot = container().style(accent_pill_style(palette)).size(7);
  return row({label("tulvo", display(20), palette.text),
              container(dot).padding({0, 0, baseline, 0})})
      .spacing(3)
      .align(Align::End)
      .padding({4, 0, 4, 10});
}

Element avatar_view(const AppPalette& palette, const ym_api::AccountSummary& account, float size,
                    float font_size) {
  return container(label(ym_api::placeholder_initial(account), semibold(font_size)))
      .style(brand_gradient_style(palette))
      .center()
      .size(size);
}

}  // namespace ui
