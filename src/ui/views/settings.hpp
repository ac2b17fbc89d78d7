// The settings page.
#pragma once

#include "toolkit/element.hpp"
#include "ui/widgets/page_context.hpp"

namespace ui {

toolkit::Element settings_view(const PageContext& page);

}  // namespace ui
