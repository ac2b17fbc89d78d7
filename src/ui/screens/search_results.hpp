// The search page: the results in their tabs, or the genres while nothing has been searched for.
#pragma once

#include "toolkit/element.hpp"
#include "ui/widgets/page_context.hpp"

namespace ui {

toolkit::Element search_results_view(const PageContext& page);

}  // namespace ui
