// The word mark, and the avatar in its colours.
#pragma once

#include "style/theme.hpp"
#include "toolkit/element.hpp"
#include "ym_api/account.hpp"

namespace ui {

toolkit::Element brand_header_view(const style::AppPalette& palette);

// A circle of diameter `size` with the account's initial.
toolkit::Element avatar_view(const style::AppPalette& palette,
                             const ym_api::AccountSummary& account, float size, float font_size);

}  // namespace ui
