/*
 * Draws the open context menu as layers over the whole window: a backdrop that closes it, the card
 * of entries, and a second card when the submenu is open. The rows are built before anything is
 * placed, because their height decides whether the card fits below or must go above; the submenu
 * is then placed from the card's corner and the offset of the row that opens it. Heights are added
 * up from the constants rather than measured, so those must match what the rows draw. Presses and
 * hovers leave as messages, and the state is only read.
 */
#include "ui/views/context_menu.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "app/menu_entries.hpp"
#include "app/widget_ids.hpp"
#include "base/debug_text.hpp"
#include "base/match.hpp"
#include "ui/vocabulary.hpp"
#include "ui/widgets/divider.hpp"

namespace ui {
namespace {

constexpr float card_width = 280;
constexpr float card_padding = 6;
constexpr float row_height = 32;
constexpr float separator_height = 9;
constexpr float window_margin = 8;
constexpr float button_gap = 4;
constexpr float submenu_gap = 2;
// Ten rows, or 320; a longer submenu scrolls.
constexpr float tallest_submenu = 10 * row_height;

// What goes inside a card.
struct Rows {
  Element element;
  // Rows and separators only, without the card's padding.
  float height = 0;
  std::optional<float> opener_top;  // of the row that opens the submenu

  // Two rows and a separator make 2 * 32 + 9 = 73, and the card 73 + 12 = 85.
  float card_height() const { return height + 2 * card_padding; }
};

// Opening a submenu is tested first, so such an entry never sends a pick. An entry with no message
// gives an empty one, and its press has nothing to send.
AnyMessage pick_message(const app::MenuEntry& entry) {
  if (app::opens_submenu(entry)) return msg::MenuSub{true};
  const app::Message* message = app::entry_message(entry);
  return message ? msg::MenuPick{*message} : AnyMessage();
}

// An entry without an action is muted, shows no danger colour and is not highlighted even when the
// index is on it. It still reports the pointer entering, so the highlight leaves the row it was
// on.
Element menu_row_view(const AppPalette& palette, const app::MenuEntry& entry, bool highlighted,
                      AnyMessage on_hover) {
  const bool active = entry.action.has_value();
  const bool danger = active && entry.danger;
  const Color label_color = danger ? palette.danger : active ? palette.text : palette.text_muted;
  const Element content =
      row({icon_view(entry.icon, danger ? palette.danger : palette.text_muted),
           label(entry.label, regular(14), label_color),
           app::opens_submenu(entry) ? icon_view(UiIcon::ChevronRight, palette.text_muted)
                                     : Element()})
          .spacing(12)
          .align(Align::Center)
          .height(row_height);
  return mouse_area(button(content)
                        .style(list_row_style(palette, highlighted && active))
                        .padding({0, 10})
                        .width(fill)
                        .on_press(pick_message(entry)))
      .on_enter(std::move(on_hover));
}

Element menu_separator(const AppPalette& palette) {
  return container(horizontal_divider(palette)).padding((separator_height - 1) / 2);
}

Rows menu_rows(const AppPalette& palette, const std::vector<app::MenuSection>& sections,
               const app::Menu& menu) {
  auto list = column();
  Rows rows;
  // Counts entries across all sections and skips separators, the same numbering as
  // `menu.highlight`. After a section of two, the next section starts at 2.
  std::size_t index = 0;
  for (const app::MenuSection& section : sections) {
    // Tests the entries listed so far, not the section's place, so an empty first section puts no
    // line at the top.
    if (index > 0) {
      list.push(menu_separator(palette));
      rows.height += separator_height;
    }
    for (const app::MenuEntry& entry : section) {
      const bool opener = app::opens_submenu(entry);
      // Read before this row's height is added, so it is the row's top edge, measured from the
      // first row and not from the card.
      if (opener) rows.opener_top = rows.height;
      // The opener stays lit for as long as its submenu is open, wherever the highlight is.
      const bool highlighted = index == menu.highlight || (opener && menu.sub);
      // The increment must stay after the comparison above, and must happen for inactive entries
      // too, or the hover messages would name the wrong rows.
      list.push(menu_row_view(palette, entry, highlighted, msg::MenuHover{index++}));
      rows.height += row_height;
    }
  }
  rows.element = list;
  return rows;
}

// Needs `menu.sub` to be set, since it is dereferenced for each entry; menu_layers checks that
// first.
Rows submenu_rows(const AppPalette& palette, const app::MenuSection& entries,
                  const app::Menu& menu) {
  auto list = column();
  for (std::size_t index = 0; index < entries.size(); ++index) {
    list.push(menu_row_view(palette, entries[index], index == menu.sub->highlight,
                            msg::MenuSubHover{index}));
  }
  // Three entries take 96; fourteen would take 448 and are held to 320.
  const float height = std::min(row_height * static_cast<float>(entries.size()), tallest_submenu);
  // A menu opened elsewhere starts at the top again.
  const Element scrolling = scrollable(list)
                                .id(app::submenu_scrollable_id)
                                .showing(base::debug_text(menu.anchor))
                                .style(thin_scrollbar_style(palette))
                                .height(height);
  return {scrolling, height};
}

// In a window too small for the card, its top left corner stays in sight.
Point kept_inside(Size window, Point corner, float height) {
  const auto limit = [](float start, float last) {
    // The margin is applied last, so it wins when the two limits conflict. For a card 280 wide, a
    // window of 800 allows x up to 512, while one of 250 would give -38 and gets 8.
    return std::max(window_margin, std::min(start, last - window_margin));
  };
  return {limit(corner.x, window.width - card_width), limit(corner.y, window.height - height)};
}

// Checks the far edge only; the near edge is left to kept_inside.
bool fits(float start, float length, float room) {
  return start + length <= room - window_margin;
}

Point menu_corner(Size window, const app::MenuAnchor& anchor, float height) {
  const Point corner = base::match(
      anchor,
      [&](app::anchor::Point at) {
        // Each axis flips on its own. At x = 600 in a window 800 wide the card would end at 880,
        // past 792, so it opens to the left from 320.
        return Point{fits(at.x, card_width, window.width) ? at.x : at.x - card_width,
                     fits(at.y, height, window.height) ? at.y : at.y - height};
      },
      [&](app::anchor::Below button) {
        const float below = button.y + button.height + button_gap;
        const float above = button.y - button_gap - height;
        // The right edges of card and button line up. When neither side has the height, `above` is
        // taken and kept_inside pulls it back into the window.
        return Point{button.x + button.width - card_width,
                     fits(below, height, window.height) ? below : above};
      });
  return kept_inside(window, corner, height);
}

// `opener` is the corner that would put the submenu's first row over the row that opens it.
Point submenu_corner(Size window, Point opener, float height) {
  constexpr float step = card_width + submenu_gap;
  // From a card at 320 in a window 800 wide, the right side would end at 882, so the submenu goes
  // left, to 38. With no room there either, kept_inside lets it overlap the card.
  const float x =
      fits(opener.x + step, card_width, window.width) ? opener.x + step : opener.x - step;
  return kept_inside(window, {x, opener.y}, height);
}

Element card_at(const AppPalette& palette, Point corner, const Rows& rows) {
  const Element card = container(rows.element)
                           .style(menu_card_style(palette))
                           .padding(card_padding)
                           .width(card_width);
  // The corner becomes top and left padding. Being opaque, the card keeps its own presses from
  // reaching the backdrop and closing the menu.
  return container(opaque(card)).padding({corner.y, 0, 0, corner.x});
}

Element backdrop() {
  const AnyMessage close = msg::CloseMenu{};
  return mouse_area(space().size(fill)).on_press(close).on_right_press(close).on_scroll(close);
}

Element menu_layers(const app::App& app, const app::Menu& menu, Size window) {
  const AppPalette& palette = theme_palette(app.theme);
  const app::MenuContext context = app::menu_facts(app, menu.target);
  const Rows rows = menu_rows(palette, app::menu_entries(menu.target, context), menu);
  const Point corner = menu_corner(window, menu.anchor, rows.card_height());

  Element submenu;
  if (menu.sub && rows.opener_top) {
    const Rows choices = submenu_rows(palette, app::submenu_entries(menu.target, context), menu);
    // The card's padding is left out on purpose: the submenu's card has the same padding, so the
    // two rows still line up.
    const Point opener{corner.x, corner.y + *rows.opener_top};
    submenu = card_at(palette, submenu_corner(window, opener, choices.card_height()), choices);
  }
  // Later layers lie on top, so the backdrop has to come first.
  return stack({backdrop(), card_at(palette, corner, rows), submenu});
}

}  // namespace

// The callback keeps references to both arguments, so they must outlive the returned element.
Element context_menu_view(const app::App& app, const app::Menu& menu) {
  return responsive([&app, &menu](Size window) { return menu_layers(app, menu, window); });
}

}  // namespace ui
