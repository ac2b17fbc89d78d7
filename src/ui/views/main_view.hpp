// The whole window, as a function of the state.
#pragma once

#include "app/state.hpp"
#include "toolkit/element.hpp"

namespace ui {

// The elements refer to `app`, and are good until it changes.
toolkit::Element app_view(const app::App& app);

}  // namespace ui
