// The page of podcasts and audiobooks.
#pragma once

#include "toolkit/element.hpp"
#include "ui/widgets/page_context.hpp"

namespace ui {

toolkit::Element podcasts_view(const PageContext& page);

}  // namespace ui
