// The home page, and the chart, which comes with it.
#pragma once

#include "toolkit/element.hpp"
#include "ui/widgets/page_context.hpp"

namespace ui {

toolkit::Element home_view(const PageContext& page);
toolkit::Element chart_view(const PageContext& page);

}  // namespace ui
