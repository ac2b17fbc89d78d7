/*
 * Lays out the settings page as a column of cards between the account card and the version line.
 * Each control is drawn from the value in the app settings and answers a press with a message, so
 * a choice shows as selected only once the app state has changed and the page is built again.
 * Nothing is stored here. The keyboard section is plain text in the same card style.
 */
#include "ui/views/settings.hpp"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "ui/views/account_card.hpp"
#include "ui/vocabulary.hpp"
#include "ui/widgets/choices.hpp"
#include "ui/widgets/page_pieces.hpp"

namespace ui {
namespace {

using app::Appearance;
using app::Language;
using ym_api::Quality;

// Puts the card around the whole section, so the title lies inside the card along with the
// content.
Element settings_section(const PageContext& page, std::string_view title, Element content) {
  return container(section(page, title, std::move(content)))
      .style(card_style(page.palette))
      .padding(24);
}

Element quality_choice(const AppPalette& palette, Quality current) {
  using enum Quality;
  Choices<Quality> choices;
  // The order here is the order of the choices on the page. A quality left out of this list could
  // not be picked.
  for (const Quality quality : {Lossless, Best, Balanced, DataSaver}) {
    choices.push_back({quality, app::quality_label(quality)});
  }
  const auto choose = [](Quality quality) { return msg::SetQuality{quality}; };
  // The hint describes the quality now in force, so it changes along with the selection.
  return column({choice_row(palette, choices, current, choose),
                 paragraph(app::quality_hint(current), 13, palette.text_muted)})
      .spacing(10);
}

Element appearance_choice(const AppPalette& palette, Appearance current) {
  using enum Appearance;
  // Light and Dark fix the look, while System is a choice of its own and is sent on as such; it is
  // not resolved to one of the other two here.
  return choice_row(palette,
                    {{System, tr("Match system")}, {Light, tr("Light")}, {Dark, tr("Dark")}},
                    current, [](Appearance appearance) { return msg::SetAppearance{appearance}; });
}

// Each language goes by its own name, so that it can be found from the other.
Element language_choice(const AppPalette& palette, Language current) {
  using enum Language;
  return choice_row(palette,
                    {{System, tr("Match system")}, {English, "English"}, {Russian, "Русский"}},
                    current, [](Language language) { return msg::SetLanguage{language}; });
}

Element storage_controls(const AppPalette& palette) {
  // Tells the user beforehand that clearing costs no more than a new download, as the button sends
  // its message at once, with no question asked in this view.
  const auto explanation =
      tr("Covers are kept on disk so pages open instantly next time. Clearing them frees the "
         "space; they download again as you browse.");
  return column({paragraph(explanation, 13, palette.text_muted),
                 icon_pill_button(palette, UiIcon::Trash2, tr("Clear cover cache"),
                                  msg::ClearCoverCache{})})
      .spacing(12);
}

Element shortcut_row(const AppPalette& palette, std::string_view action,
                     std::initializer_list<std::string_view> keys) {
  // Each key combination becomes a chip of its own, so {"Ctrl+F", "/"} reads as two alternatives
  // and not as one sequence.
  auto chips = row().spacing(6);
  for (const std::string_view key : keys) {
    chips.push(
        container(label(key, medium(13))).style(raised_panel_style(palette)).padding({2, 8}));
  }
  // The action text fills the free width, which pushes the chips to the right edge, and it wraps
  // when a translation is too long for one line.
  return row({label(action, regular(14), palette.text).wrap().width(fill), chips})
      .spacing(12)
      .align(Align::Center);
}

Element shortcuts_help_view(const AppPalette& palette) {
  // These are labels only and bind no keys. A shortcut that changes where keys are handled has to
  // be changed here too. Key names stay untranslated except for the space bar, and where an action
  // names two directions the chips follow the same order.
  return column(
             {shortcut_row(palette, tr("Play or pause"), {tr("Space")}),
              shortcut_row(palette, tr("Next or previous track"), {"Ctrl+→", "Ctrl+←"}),
              shortcut_row(palette, tr("Skip 10 seconds forward or back"), {"Shift+→", "Shift+←"}),
              shortcut_row(palette, tr("Volume up or down"), {"Ctrl+↑", "Ctrl+↓"}),
              shortcut_row(palette, tr("Like or unlike the track playing"), {"Ctrl+L"}),
              shortcut_row(palette, tr("Open or close Now Playing"), {"Ctrl+P"}),
              shortcut_row(palette, tr("Search"), {"Ctrl+F", "/"}),
              shortcut_row(palette, tr("Go back"), {"Ctrl+[", "Alt+←"}),
              shortcut_row(palette, tr("Close a menu or panel"), {"Esc"}),
              shortcut_row(palette, tr("Home, My Wave, Search, Collection, Podcasts"),
                           {"Ctrl+1 … Ctrl+5"}),
              shortcut_row(palette, tr("Settings"), {"Ctrl+,"})})
      .spacing(10)
      .max_width(560);
}

}  // namespace

Element settings_view(const PageContext& page) {
  const AppPalette& palette = page.palette;
  const app::Settings& settings = page.app.settings;
  const auto footer = tr_format("Tulvo {} · unofficial Yandex Music client", {TULVO_VERSION});
  // The order of the elements is the order on the page.
  const Elements parts{
      account_card(page),
      settings_section(page, tr("Streaming quality"), quality_choice(palette, settings.quality)),
      settings_section(page, tr("Appearance"), appearance_choice(palette, settings.appearance)),
      settings_section(page, tr("Language"), language_choice(palette, settings.language)),
      settings_section(page, tr("Storage"), storage_controls(palette)),
      settings_section(page, tr("Keyboard shortcuts"), shortcuts_help_view(palette)),
      label(footer, regular(12), palette.text_muted),
  };
  return titled_page(page, tr("Settings"), parts).spacing(28);
}

}  // namespace ui
