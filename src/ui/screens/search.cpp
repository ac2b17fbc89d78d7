/*
 * Builds the search bar and the list of suggestions from their arguments alone. Nothing is kept
 * here: typing, submitting, picking and going back leave as messages, and the field shows whatever
 * input the next build passes in.
 */
#include "ui/screens/search.hpp"

#include <algorithm>
#include <utility>

#include "app/widget_ids.hpp"
#include "ui/vocabulary.hpp"

namespace ui {
namespace {

constexpr float field_width = 420;
constexpr std::size_t most_suggestions = 8;

// The message carries the suggestion's own text, so its receiver needs no index into a list that
// may have changed since.
Element suggestion_row(const AppPalette& palette, const std::string& suggestion) {
  const Element content = row({icon_view(UiIcon::Search, palette.text_muted),
                               label(suggestion, regular(14), palette.text)})
                              .spacing(10)
                              .align(Align::Center);
  return button(content)
      .style(list_row_style(palette))
      .width(fill)
      .padding({8, 12})
      .on_press(msg::search::Pick{suggestion});
}

}  // namespace

Element search_bar_view(const AppPalette& palette, bool can_go_back, const std::string& input) {
  const Element field =
      text_input(app::search_input_id, input, regular(14))
          .style(text_field_style(palette))
          .placeholder(std::string(tr("Search artists, tracks, podcasts")))
          .on_input([](std::string text) { return msg::search::Changed{std::move(text)}; })
          .on_submit(msg::search::Submit{})
          .padding({10, 16})
          .max_width(field_width);
  return row({action_icon_button(palette, UiIcon::ChevronLeft, can_go_back, msg::Back{}), field})
      .spacing(10)
      .align(Align::Center)
      .padding({14, 28});
}

Element suggestions_view(const AppPalette& palette, const std::vector<std::string>& suggestions) {
  auto rows = column().spacing(2);
  // Stops at the smaller of the two: 3 suggestions give 3 rows, 20 give 8, and none leave the card
  // without rows.
  for (std::size_t i = 0; i < std::min(suggestions.size(), most_suggestions); ++i) {
    rows.push(suggestion_row(palette, suggestions[i]));
  }
  return opaque(
      container(rows).style(popover_card_style(palette)).padding(6).max_width(field_width));
}

}  // namespace ui
