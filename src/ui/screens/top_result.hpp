// The large card of a search's best match.
#pragma once

#include "toolkit/element.hpp"
#include "ui/widgets/page_context.hpp"

namespace ui {

// Pressing it plays a track, and opens anything else.
toolkit::Element top_result_view(const PageContext& page, const ym_api::SearchItem& best);

}  // namespace ui
