#include "ui/widgets/anchor.hpp"

#include <utility>

#include "ui/vocabulary.hpp"

namespace ui {
namespace {

auto open_menu_at(app::PlayItem target) {
  return [target = std::move(target)](Point at) {
    return msg::OpenMenu{{target, app::anchor::Point{at.x, at.y}}};
  };
}

auto open_menu_below(app::PlayItem target) {
  return [target = std::move(target)](Rect bounds) {
    return msg::OpenMenu{
        {target, app::anchor::Below{bounds.x, bounds.y, bounds.width, bounds.height}}};
  };
}

}  // namespace

MouseArea with_context_menu(Element content, app::PlayItem target) {
  return mouse_area(std::move(content)).on_right_press_at(open_menu_at(std::move(target)));
}

Element menu_button(const AppPalette& palette, app::PlayItem target) {
  // The button's own message is never sent: it only keeps the button from looking disabled.
  return mouse_area(icon_button(palette, UiIcon::Ellipsis, msg::CloseMenu{}))
      .intercept_press(open_menu_below(std::move(target)));
}

}  // namespace ui
