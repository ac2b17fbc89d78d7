/*
 * Builds the shared buttons by joining contents, a style from the control styles, a padding and a
 * message. They all end in `styled`, some by way of `icon_button`, and return the button itself so
 * that the caller can go on adjusting it. How a button looks in each state is left to its style;
 * what is chosen here is which style applies and whether a message is attached, since an empty
 * message is what disables a button.
 */
#include "style/buttons.hpp"

#include <utility>

#include "style/box_styles.hpp"
#include "style/control_styles.hpp"
#include "style/typography.hpp"
#include "toolkit/layout.hpp"

namespace style {
namespace {

using namespace toolkit;

Button styled(Element content, ButtonStyle style, Padding padding, AnyMessage message) {
  return button(std::move(content))
      .style(std::move(style))
      .padding(padding)
      .on_press(std::move(message));
}

// The icon gets no colour of its own, so it follows the button's text colour from state to state.
Element icon_and_label(UiIcon icon, std::string_view title, TextStyle font) {
  return row({icon_view(icon), label(title, font)}).spacing(8).align(Align::Center);
}

}  // namespace

Button icon_button(const AppPalette& palette, UiIcon icon, AnyMessage message,
                   std::optional<Color> color, float size) {
  return styled(icon_view(icon, std::nullopt, size), icon_button_style(palette, color), 8,
                std::move(message));
}

Button toggle_icon_button(const AppPalette& palette, UiIcon icon, bool on, AnyMessage message) {
  // The icon is coloured directly, since the style alone would brighten a muted icon under the
  // pointer. Only the background still lights up.
  const auto color = on ? std::optional(palette.accent) : std::nullopt;
  return styled(icon_view(icon, on ? palette.accent : palette.text_muted),
                icon_button_style(palette, color), 8, std::move(message));
}

Button action_icon_button(const AppPalette& palette, UiIcon icon, bool enabled,
                          AnyMessage message) {
  // The text colour applies only while enabled: with an empty message the disabled look takes
  // over, which is a faded muted colour whatever colour is passed.
  return icon_button(palette, icon, enabled ? std::move(message) : AnyMessage(), palette.text);
}

Button heart_button(const AppPalette& palette, bool liked, AnyMessage message) {
  return liked ? icon_button(palette, UiIcon::HeartFilled, std::move(message), palette.danger)
               : icon_button(palette, UiIcon::Heart, std::move(message));
}

Button accent_pill_button(const AppPalette& palette, std::string_view title, AnyMessage message) {
  return styled(label(title, semibold(14)), primary_button(palette), {11, 18}, std::move(message));
}

Button outline_pill_button(const AppPalette& palette, std::string_view title, AnyMessage message) {
  return styled(label(title, medium(14)), secondary_button(palette), {10, 18}, std::move(message));
}

Button icon_label_button(UiIcon icon, std::string_view title, ButtonStyle style,
                         AnyMessage message) {
  return styled(icon_and_label(icon, title, semibold(14)), std::move(style), {10, 18},
                std::move(message));
}

Button icon_pill_button(const AppPalette& palette, UiIcon icon, std::string_view title,
                        AnyMessage message) {
  return styled(icon_and_label(icon, title, medium(14)), secondary_button(palette), {9, 16},
                std::move(message));
}

Button link_button(const AppPalette& palette, std::string_view title, TextStyle font,
                   AnyMessage message) {
  // Borrows the look of an unselected tab, without padding, so that it takes no more room than its
  // text.
  return styled(label(title, font), text_tab_style(palette, false), 0, std::move(message));
}

Button choice_chip(const AppPalette& palette, std::string_view title, bool selected,
                   AnyMessage message) {
  // An empty message disables the selected chip, yet it does not look disabled, because the
  // selected style is the same in all four states.
  return styled(label(title, medium(13.5)), choice_pill_style(palette, selected), {7, 13},
                selected ? AnyMessage() : std::move(message));
}

Button tab_button(const AppPalette& palette, std::string_view title, std::string_view count,
                  bool selected, AnyMessage message) {
  auto heading = row({label(title, medium(14))}).spacing(6).align(Align::Center);
  // An empty count is left out altogether; an empty label would still add the spacing of 6 after
  // the title.
  if (!count.empty()) heading.push(label(count, regular(12.5), palette.text_muted));
  // The strip is there whether or not the tab is selected and only its colour differs, so
  // selecting a tab does not change its height.
  const Element indicator =
      container().style(tab_indicator_style(palette, selected)).width(fill).height(2);
  return styled(column({heading, indicator}).spacing(7).width(shrink),
                text_tab_style(palette, selected), {6, 10}, std::move(message));
}

}  // namespace style
