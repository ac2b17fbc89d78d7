// The page of an album, an artist or a playlist.
#pragma once

#include "toolkit/element.hpp"
#include "ui/widgets/page_context.hpp"

namespace ui {

// Of the current route, which is one of those three.
toolkit::Element detail_view(const PageContext& page);

}  // namespace ui
