// The open context menu and its submenu.
#pragma once

#include "app/state.hpp"
#include "toolkit/element.hpp"

namespace ui {

// Fills the window, and closes on a press or a turn of the wheel outside its cards.
toolkit::Element context_menu_view(const app::App& app, const app::Menu& menu);

}  // namespace ui
