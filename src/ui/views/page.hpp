// The page of the current route.
#pragma once

#include "app/state.hpp"
#include "toolkit/element.hpp"

namespace ui {

// With its margins, to be put into a scrollable. Only while signed in.
toolkit::Element pages_view(const app::App& app);

}  // namespace ui
