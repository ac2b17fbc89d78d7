// The strip along the bottom of the window: the current track, the transport and the volume.
#pragma once

#include "app/state.hpp"
#include "toolkit/element.hpp"

namespace ui {

inline constexpr float player_bar_height = 80;

toolkit::Element player_bar_view(const app::App& app);

}  // namespace ui
