// The screens shown while there is no session to work with.
#pragma once

#include <string_view>

#include "style/theme.hpp"
#include "toolkit/element.hpp"

namespace ui {

toolkit::Element status_screen_view(const style::AppPalette& palette, std::string_view status);
toolkit::Element offline_view(const style::AppPalette& palette);

}  // namespace ui
