// The search bar above every page, and the suggestions that drop down from it.
#pragma once

#include <string>
#include <vector>

#include "style/theme.hpp"
#include "toolkit/element.hpp"

namespace ui {

toolkit::Element search_bar_view(const style::AppPalette& palette, bool can_go_back,
                                 const std::string& input);

// As wide as the search field.
toolkit::Element suggestions_view(const style::AppPalette& palette,
                                  const std::vector<std::string>& suggestions);

}  // namespace ui
