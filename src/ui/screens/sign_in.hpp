// The sign-in screen: a code to confirm in the browser, or a pasted token.
#pragma once

#include "app/sign_in.hpp"
#include "style/theme.hpp"
#include "toolkit/element.hpp"

namespace ui {

toolkit::Element sign_in_view(const style::AppPalette& palette, const app::SignInScreen& screen);

}  // namespace ui
