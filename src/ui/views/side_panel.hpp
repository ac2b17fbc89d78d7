// The panel at the right edge of the window, with the queue or the lyrics.
#pragma once

#include <string_view>

#include "app/state.hpp"
#include "style/icons.hpp"
#include "toolkit/element.hpp"

namespace ui {

// With the divider on its left; nothing while it is closed.
toolkit::Element now_playing_panel(const app::App& app);

std::string_view panel_tab_title(app::PanelTab tab);
style::UiIcon panel_tab_icon(app::PanelTab tab);

// The icon that opens and closes a tab.
toolkit::Element panel_toggle(const app::App& app, app::PanelTab tab);

}  // namespace ui
