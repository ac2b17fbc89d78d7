// My Wave: the hero that starts it, and the page where it is tuned.
#pragma once

#include "toolkit/element.hpp"
#include "ui/widgets/page_context.hpp"

namespace ui {

enum class HeroSize { Compact, Large };

toolkit::Element wave_view(const PageContext& page, HeroSize size);
toolkit::Element wave_settings_view(const PageContext& page);

}  // namespace ui
