// What the element tests build their scenes from. A character of `label` is 5 wide and 10 high.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "support/screen.hpp"
#include "toolkit/elements.hpp"

namespace toolkit {

inline std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << rect.width << "x" << rect.height << " at " << rect.x << "," << rect.y;
}

namespace scene {

struct Say {
  std::string words;
};

inline std::string to_message(Say say) {
  return std::move(say.words);
}

using Screen = test_support::Screen<std::string>;
using Said = std::vector<std::string>;

inline constexpr TextStyle plain{.size = 10, .line_height = 1};

inline Text label(std::string content) {
  return text(std::move(content), plain);
}

// Says its own label when pressed.
inline Button key(const std::string& name) {
  return button(label(name)).on_press(Say{name});
}

}  // namespace scene
}  // namespace toolkit
