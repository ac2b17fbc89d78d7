// The genres: their tiles, and the page of each.
#pragma once

#include "toolkit/element.hpp"
#include "ui/widgets/page_context.hpp"

namespace ui {

// The section of tiles on the home and search pages.
toolkit::Element genres_view(const PageContext& page);

toolkit::Element genre_view(const PageContext& page, app::route::Genre route);

}  // namespace ui
