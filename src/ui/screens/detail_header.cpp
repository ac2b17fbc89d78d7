/*
 * Lays out the cover and the words of a page head from a filled DetailHeader. page.narrow()
 * decides both the arrangement, stacked or side by side, and the sizes of cover and title.
 */
#include "ui/screens/detail_header.hpp"

#include <cstddef>

#include "base/text.hpp"
#include "ui/vocabulary.hpp"

namespace ui {
namespace {

constexpr float cover_side = 200;

// At full size, a title of more characters would push the tracks out of the window.
constexpr std::size_t long_title = 48;

// In a wide window a title of 48 characters still gets 40 and one of 49 gets 26; a narrow window
// gives 26 at any length.
float title_size(const PageContext& page, std::string_view title) {
  return page.narrow() || base::characters(title).size() > long_title ? 26 : 40;
}

}  // namespace

Element detail_header(const PageContext& page, const DetailHeader& header) {
  const AppPalette& palette = page.palette;
  const float side = page.narrow() ? 140 : cover_side;
  // Half the side as corner radius makes a circle: 100 for a side of 200, 70 for 140.
  const Element cover =
      cover_view(page.app.covers, header.cover, side, header.circular ? side / 2 : 10);
  const Element words =
      column({label(header.kicker, regular(13), palette.text_muted),
              label(header.title, display(title_size(page, header.title), 1.08f), palette.text)
                  .wrap(3),
              header.subtitle, label(header.info, regular(13), palette.text_muted),
              wrapping_row(header.actions, 8, 8)})
          .spacing(8)
          .width(fill);
  if (page.narrow()) return column({cover, words}).spacing(16);
  return row({cover, words}).spacing(28).align(Align::End);
}

}  // namespace ui
