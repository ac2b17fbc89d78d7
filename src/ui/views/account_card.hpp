// Who is signed in and with what subscription, and the way to sign out.
#pragma once

#include "toolkit/element.hpp"
#include "ui/widgets/page_context.hpp"

namespace ui {

toolkit::Element account_card(const PageContext& page);

}  // namespace ui
