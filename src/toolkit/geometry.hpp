// Positions, sizes and size rules, in logical pixels. y grows downwards.
#pragma once

#include <algorithm>
#include <limits>

namespace toolkit {

inline constexpr float unlimited = std::numeric_limits<float>::infinity();

struct Point {
  float x = 0;
  float y = 0;

  bool operator==(const Point&) const = default;
};

struct Size {
  float width = 0;
  float height = 0;

  bool operator==(const Size&) const = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float right() const { return x + width; }
  float bottom() const { return y + height; }
  Point origin() const { return {x, y}; }
  Point center() const { return {x + width / 2, y + height / 2}; }
  Size size() const { return {width, height}; }
  bool empty() const { return width <= 0 || height <= 0; }

  // The left and top edges are inside, the right and bottom edges outside.
  bool contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
  }

  Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
  Rect grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

  bool operator==(const Rect&) const = default;
};

inline Rect intersection(const Rect& a, const Rect& b) {
  const float x = std::max(a.x, b.x);
  const float y = std::max(a.y, b.y);
  return {x, y, std::max(0.0f, std::min(a.right(), b.right()) - x),
          std::max(0.0f, std::min(a.bottom(), b.bottom()) - y)};
}

inline bool overlap(const Rect& a, const Rect& b) {
  return !intersection(a, b).empty();
}

// Written as in CSS: 8, {10, 18} or {0, 10, 18, 10}.
struct Padding {
  constexpr Padding(float all = 0) : Padding(all, all) {}
  constexpr Padding(float vertical, float horizontal)
      : Padding(vertical, horizontal, vertical, horizontal) {}
  constexpr Padding(float top, float right, float bottom, float left)
      : top(top), right(right), bottom(bottom), left(left) {}

  float top;
  float right;
  float bottom;
  float left;
};

inline Rect inside(const Rect& bounds, const Padding& padding) {
  return {bounds.x + padding.left, bounds.y + padding.top,
          bounds.width - padding.left - padding.right,
          bounds.height - padding.top - padding.bottom};
}

// A width or a height: a number of pixels, `shrink`, `fill` or `fill_portion(n)`.
struct Length {
  enum class Rule { Shrink, Fixed, Fill };

  constexpr Length(float pixels) : Length(Rule::Fixed, pixels) {}
  constexpr Length(Rule rule, float amount) : rule(rule), amount(amount) {}

  Rule rule;
  float amount;  // Pixels, or the portion.
};

// As large as the content. Children that fill are stretched to the largest of the others.
inline constexpr Length shrink{Length::Rule::Shrink, 0};

// A share of the room that the siblings leave. Where the room has no end, as down a scrollable, it
// is `shrink`.
constexpr Length fill_portion(float portion) {
  return {Length::Rule::Fill, portion};
}
inline constexpr Length fill = fill_portion(1);

// Start is left or top.
enum class Align { Start, Center, End };

}  // namespace toolkit
