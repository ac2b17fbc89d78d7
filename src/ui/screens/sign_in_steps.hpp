// What the user is asked to do while a sign-in code waits for confirmation.
#pragma once

#include "app/sign_in.hpp"
#include "style/theme.hpp"
#include "toolkit/element.hpp"

namespace ui {

toolkit::Element sign_in_steps(const style::AppPalette& palette, const app::PendingCode& pending);

}  // namespace ui
