// The play queue as the side panel lists it.
#pragma once

#include "app/state.hpp"
#include "toolkit/element.hpp"

namespace ui {

// The queue has a current entry.
toolkit::Element queue_list_view(const app::App& app);

}  // namespace ui
