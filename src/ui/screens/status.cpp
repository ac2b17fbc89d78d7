/*
 * Fills the room with one centred column under the brand header: a line of status text, or the
 * offline notice with its two ways on, Restore and SignOut.
 */
#include "ui/screens/status.hpp"

#include "ui/vocabulary.hpp"
#include "ui/widgets/brand.hpp"

namespace ui {
namespace {

Element centred_column(Elements children, float spacing) {
  return container(column(std::move(children)).spacing(spacing).align(Align::Center))
      .center()
      .size(fill);
}

}  // namespace

Element status_screen_view(const AppPalette& palette, std::string_view status) {
  return centred_column(
      {brand_header_view(palette), label(status, regular(14), palette.text_muted)}, 14);
}

Element offline_view(const AppPalette& palette) {
  const auto explanation =
      tr("You're still signed in. Check your internet connection, then try again.");
  const Element actions =
      row({accent_pill_button(palette, tr("Try again"), msg::Restore{}),
           outline_pill_button(palette, tr("Sign out"), msg::SignOut{}).padding({11, 18})})
          .spacing(10);
  // The empty space at the end makes the column 58 taller, 40 and a gap of 18, so the centred
  // content above it sits 29 higher than the middle.
  return centred_column(
      {brand_header_view(palette), page_title(palette, tr("Can't reach Yandex Music")),
       paragraph(explanation, 15, palette.text_muted).center().max_width(440), actions,
       space().height(40)},
      18);
}

}  // namespace ui
