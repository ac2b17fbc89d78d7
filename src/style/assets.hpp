// The files of the assets folder, which are part of the program and are read in place.
#pragma once

#include <string_view>
#include <vector>

namespace style {

// `path` is relative to the assets folder. A file that is not embedded is empty.
std::string_view asset(std::string_view path);

// TrueType files, to be registered before the first text is drawn.
std::vector<std::string_view> font_files();

std::string_view window_icon_png();

}  // namespace style
