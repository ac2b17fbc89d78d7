// The open context menu, under the pointer and under the keys.

#include "app/menu_entries.hpp"
#include "app/update/arms.hpp"
#include "app/widget_ids.hpp"

namespace app {
namespace {

using shortcut::MenuKey;

// The sections as one list, which is how rows are counted.
MenuSection main_entries(const App& app, const Menu& menu) {
  MenuSection entries;
  for (const auto& section : menu_entries(menu.target, menu_facts(app, menu.target))) {
    entries.insert(entries.end(), section.begin(), section.end());
  }
  return entries;
}

// Null for no row, and for a row past the end, as the entries are built anew for each message and
// may be fewer than before.
const MenuEntry* menu_entry_at(const MenuSection& entries, std::optional<std::size_t> row) {
  return row && *row < entries.size() ? &entries[*row] : nullptr;
}

bool is_submenu_row(const MenuSection& entries, std::optional<std::size_t> row) {
  const auto* entry = menu_entry_at(entries, row);
  return entry && opens_submenu(*entry);
}

// One that is open already keeps its highlight.
void set_submenu(Menu& menu, bool open) {
  menu.sub = open ? std::optional(menu.sub.value_or(Submenu{})) : std::nullopt;
}

// The nearest active row below or above, going round the ends.
std::optional<std::size_t> next_row(const MenuSection& entries, std::optional<std::size_t> from,
                                    bool down) {
  const auto count = entries.size();
  // Starts one step outside, so that the first step lands on an end: with 5 rows and none
  // highlighted, down goes from 4 to 0, and up from 0 to 4.
  auto row = from.value_or(down ? count - 1 : 0);
  for (std::size_t tried = 0; tried < count; ++tried) {
    // Up adds `count - 1` instead of taking 1 away, which would wrap below zero in an unsigned
    // number. An empty list never gets here, and a list without an active row ends after one
    // round.
    row = (row + (down ? 1 : count - 1)) % count;
    if (entries[row].action) return row;
  }
  return std::nullopt;
}

Task pick(App& app, const MenuEntry* entry) {
  const auto* message = entry ? entry_message(*entry) : nullptr;
  // Goes through `MenuPick`, which closes the menu. An entry without a message does nothing, and
  // the menu stays open.
  return message ? update_entry(app, msg::MenuPick{*message}) : Task{};
}

// A long submenu scrolls, and the keys may have taken its highlight out of sight.
Task reveal_highlight(const Menu& menu, std::size_t submenu_rows) {
  // Fewer than two rows have nothing to scroll, and a single one would make the division below one
  // by zero.
  if (!menu.sub || !menu.sub->highlight || submenu_rows < 2) return {};
  const auto row = static_cast<float>(*menu.sub->highlight);
  // The share of the way down: row 3 of 7 gives 3 / 6 = 0.5, and the last row gives 1.
  return Task::snap_to(submenu_scrollable_id, row / static_cast<float>(submenu_rows - 1));
}

}  // namespace

Task press_menu_key(App& app, MenuKey key) {
  if (!app.menu) return {};
  auto& menu = *app.menu;
  const auto main = main_entries(app, menu);
  const auto sub = submenu_entries(menu.target, menu_facts(app, menu.target));
  // The keys belong to the submenu only once it has a highlight. One that is open without a
  // highlight leaves them to the main menu.
  const bool in_submenu = menu.sub && menu.sub->highlight && !sub.empty();

  switch (key) {
    case MenuKey::MenuUp:
    case MenuKey::MenuDown:
      if (in_submenu) {
        menu.sub->highlight = next_row(sub, menu.sub->highlight, key == MenuKey::MenuDown);
      } else {
        menu.highlight = next_row(main, menu.highlight, key == MenuKey::MenuDown);
        // The submenu belongs to the row that was just left.
        menu.sub.reset();
      }
      break;
    case MenuKey::MenuOut: menu.sub.reset(); break;
    case MenuKey::MenuEnter:
      // Return at once after a pick: it resets `app.menu`, and `menu` refers into it.
      if (in_submenu) return pick(app, menu_entry_at(sub, menu.sub->highlight));
      if (!is_submenu_row(main, menu.highlight)) {
        return pick(app, menu_entry_at(main, menu.highlight));
      }
      // On a row that opens a submenu, Enter does the same as `MenuIn`.
      [[fallthrough]];
    case MenuKey::MenuIn:
      // The highlight on the first row is what hands the keys over to the submenu.
      if (is_submenu_row(main, menu.highlight)) menu.sub = Submenu{.highlight = 0};
      break;
  }
  return reveal_highlight(menu, sub.size());
}

Task handle(App& app, const msg::OpenMenu& open) {
  app.sheet.reset();
  app.search.suggestions_open = false;
  app.menu = open.menu;
  return {};
}

Task handle(App& app, const msg::CloseMenu&) {
  app.menu.reset();
  return {};
}

Task handle(App& app, const msg::MenuHover& hover) {
  if (!app.menu) return {};
  app.menu->highlight = hover.row;
  // Moving onto a row that opens a submenu opens it, and moving onto another closes it.
  set_submenu(*app.menu, is_submenu_row(main_entries(app, *app.menu), hover.row));
  return {};
}

Task handle(App& app, const msg::MenuSubHover& hover) {
  if (app.menu) app.menu->sub = Submenu{.highlight = hover.row};
  return {};
}

Task handle(App& app, const msg::MenuSub& sub) {
  if (app.menu) set_submenu(*app.menu, sub.open);
  return {};
}

Task handle(App& app, const msg::MenuPick& picked) {
  // Closed before the message is handled, so that a handler which opens a menu or a dialog finds
  // the old one gone.
  app.menu.reset();
  return update_entry(app, picked.message);
}

}  // namespace app
