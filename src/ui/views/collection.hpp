// The user's collection, in its five tabs.
#pragma once

#include "toolkit/element.hpp"
#include "ui/widgets/page_context.hpp"

namespace ui {

toolkit::Element collection_view(const PageContext& page);

}  // namespace ui
