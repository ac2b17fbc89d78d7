// The two ways to open a context menu: at the pointer, and under a button.
#pragma once

#include "app/overlays.hpp"
#include "style/theme.hpp"
#include "toolkit/controls.hpp"

namespace ui {

// The content, unchanged; a right press on it opens the target's menu at the pointer.
toolkit::MouseArea with_context_menu(toolkit::Element content, app::PlayItem target);

// An ellipsis, whose press opens the target's menu below it.
toolkit::Element menu_button(const style::AppPalette& palette, app::PlayItem target);

}  // namespace ui
