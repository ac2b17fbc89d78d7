/*
 * Finds the SVG source of an icon among the embedded assets and wraps it in an element for the
 * interface. The enumerator's value is an index into the list of file names, and a table of the
 * same length holds the sources, filled the first time an icon is asked for. The table holds views
 * of the embedded data, so no picture is copied and the views stay good for as long as the program
 * runs.
 */
#include "style/icons.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "style/assets.hpp"
#include "toolkit/content.hpp"

namespace style {
namespace {

// In the order of UiIcon.
constexpr std::array file_names{"house",
                                "audio-lines",
                                "search",
                                "library",
                                "podcast",
                                "plus",
                                "log-out",
                                "chevron-left",
                                "chevron-right",
                                "trending-up",
                                "play-filled",
                                "pause-filled",
                                "skip-back",
                                "skip-forward",
                                "shuffle",
                                "repeat",
                                "repeat-1",
                                "heart",
                                "heart-filled",
                                "ban",
                                "mic-vocal",
                                "list-music",
                                "volume-2",
                                "volume-x",
                                "ellipsis",
                                "disc-3",
                                "lock",
                                "globe",
                                "pencil",
                                "trash-2",
                                "grip-vertical",
                                "x",
                                "copy",
                                "clock-3",
                                "sliders-horizontal",
                                "settings",
                                "arrow-up-to-line",
                                "arrow-down-to-line",
                                "user",
                                "maximize-2",
                                "chevron-down"};
// This compares lengths only: a name in the wrong place still compiles and shows the wrong
// picture. Add an icon at the same position in both lists, and name the new last enumerator here
// if it goes at the end.
static_assert(file_names.size() == static_cast<std::size_t>(UiIcon::ChevronDown) + 1);

// `UiIcon::Play` has the value 10, and name 10 gives "icons/play-filled.svg". A file that is not
// embedded leaves an empty view in its place.
auto find_sources() {
  std::array<std::string_view, file_names.size()> sources;
  std::ranges::transform(file_names, sources.begin(),
                         [](const std::string& name) { return asset("icons/" + name + ".svg"); });
  return sources;
}

}  // namespace

std::string_view icon_svg(UiIcon icon) {
  // Initialised once, on the first call, even if several threads ask at the same time; later calls
  // only index the table.
  static const auto sources = find_sources();
  return sources[static_cast<std::size_t>(icon)];
}

toolkit::Element icon_view(UiIcon icon, std::optional<toolkit::Color> color, float size) {
  return toolkit::svg(icon_svg(icon), color).size(size);
}

}  // namespace style
