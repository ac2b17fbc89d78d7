// The elements that only show something.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/shared.hpp"
#include "toolkit/appearance.hpp"
#include "toolkit/element.hpp"
#include "toolkit/image.hpp"

namespace toolkit {

class Text : public Sized<Text> {
public:
  using Sized::Sized;

  // Without one, it has the text colour of the nearest container or button that sets one.
  Text& color(Color color);

  // When it needs more lines than that, the last one ends in "…".
  Text& wrap(int most_lines = std::numeric_limits<int>::max());

  // Centres its lines on the widest of them.
  Text& center();
};

// One line, ending in "…" when its room is too narrow, unless it wraps. Never read as mark-up.
Text text(std::string content, TextStyle style);

// The elements below have no size of their own: give them one.

// Covers its bounds; what sticks out is cut off evenly. `meanwhile` shows until it has been
// decoded, and for good when it cannot be.
Block image(Image source, float radius = 0, Background meanwhile = {});

// A static SVG text, drawn in one colour; without one, in the text colour.
Block svg(std::string_view source, std::optional<Color> color = std::nullopt);

// The modules of a square code, row by row; true is dark. A quiet zone of two modules is added.
Block qr_code(base::SharedList<bool> modules, Color dark, Color light);

// A line through points whose x increases.
struct Stroke {
  std::vector<Point> points;
  float width = 1;
  Color color;

  bool operator==(const Stroke&) const = default;
};

// Draws the strokes in order, from its own top left corner. Fills both ways by default.
Block canvas(std::function<std::vector<Stroke>(Size)> draw);

}  // namespace toolkit
