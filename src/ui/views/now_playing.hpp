// The mode in which the current track fills the window.
#pragma once

#include "app/state.hpp"
#include "toolkit/element.hpp"

namespace ui {

toolkit::Element now_playing_view(const app::App& app);

}  // namespace ui
