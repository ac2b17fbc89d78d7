// The buttons that several views share. One without a message is disabled. Each comes with its
// usual padding, which the caller may replace.
#pragma once

#include <optional>
#include <string_view>

#include "style/icons.hpp"
#include "style/theme.hpp"
#include "toolkit/controls.hpp"

namespace style {

// Without a colour the icon is muted, and brightens under the pointer.
toolkit::Button icon_button(const AppPalette& palette, UiIcon icon, toolkit::AnyMessage message,
                            std::optional<toolkit::Color> color = std::nullopt,
                            float size = icon_size);

// In the accent colour while it is on, and muted while it is off, even under the pointer.
toolkit::Button toggle_icon_button(const AppPalette& palette, UiIcon icon, bool on,
                                   toolkit::AnyMessage message);

// In the text colour while it is enabled.
toolkit::Button action_icon_button(const AppPalette& palette, UiIcon icon, bool enabled,
                                   toolkit::AnyMessage message);

// A heart: filled and in the danger colour when liked.
toolkit::Button heart_button(const AppPalette& palette, bool liked, toolkit::AnyMessage message);

// The main action of a place, and one beside it.
toolkit::Button accent_pill_button(const AppPalette& palette, std::string_view title,
                                   toolkit::AnyMessage message);
toolkit::Button outline_pill_button(const AppPalette& palette, std::string_view title,
                                    toolkit::AnyMessage message);

// An icon and a semibold title, in the colours of `style`.
toolkit::Button icon_label_button(UiIcon icon, std::string_view title, toolkit::ButtonStyle style,
                                  toolkit::AnyMessage message);

// An icon and a title in an outline.
toolkit::Button icon_pill_button(const AppPalette& palette, UiIcon icon, std::string_view title,
                                 toolkit::AnyMessage message);

// A muted text that brightens under the pointer.
toolkit::Button link_button(const AppPalette& palette, std::string_view title,
                            toolkit::TextStyle font, toolkit::AnyMessage message);

// One of a row of choices. The selected one sends nothing.
toolkit::Button choice_chip(const AppPalette& palette, std::string_view title, bool selected,
                            toolkit::AnyMessage message);

// A title, with its count unless that is empty, underlined when selected.
toolkit::Button tab_button(const AppPalette& palette, std::string_view title,
                           std::string_view count, bool selected, toolkit::AnyMessage message);

}  // namespace style
