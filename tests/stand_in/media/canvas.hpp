// A square picture that is painted with smooth-edged shapes and saved as JPEG or PNG.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace stand_in {

struct Colour {
  float red = 0;  // From 0 to 255.
  float green = 0;
  float blue = 0;
};

constexpr Colour rgb(std::uint32_t code) {
  return {static_cast<float>(code >> 16), static_cast<float>(code >> 8 & 255),
          static_cast<float>(code & 255)};
}

inline Colour mix(Colour from, Colour to, float share) {
  share = std::clamp(share, 0.f, 1.f);
  return {from.red + (to.red - from.red) * share, from.green + (to.green - from.green) * share,
          from.blue + (to.blue - from.blue) * share};
}

// From (0, 0) at the top left to (1, 1), whatever the size in pixels.
struct Point {
  float x = 0;
  float y = 0;
};

inline float distance(Point from, Point to) {
  return std::sqrt((from.x - to.x) * (from.x - to.x) + (from.y - to.y) * (from.y - to.y));
}

class Canvas {
public:
  explicit Canvas(int side) : side_(side), pixels_(static_cast<std::size_t>(side) * side) {}

  // Replaces each pixel by what `shader` makes of its place and its colour.
  template <class Shader>
  void shade(Shader shader) {
    const float pixel = 1.f / side_;
    Colour* colour = pixels_.data();
    for (int y = 0; y < side_; ++y) {
      for (int x = 0; x < side_; ++x, ++colour) {
        *colour = shader(Point{(x + .5f) * pixel, (y + .5f) * pixel}, *colour);
      }
    }
  }

  // A shape gives a point's distance from its edge, negative inside. A paint is a colour, or gives
  // one for a point.
  template <class Shape, class Paint>
  void fill(Shape shape, Paint paint, float opacity = 1) {
    shade([&](Point at, Colour below) {
      const float covered = std::min(.5f - shape(at) * side_, 1.f);
      if (covered <= 0) return below;
      if constexpr (std::is_same_v<Paint, Colour>) {
        return mix(below, paint, covered * opacity);
      } else {
        return mix(below, paint(at), covered * opacity);
      }
    });
  }

  std::string jpeg() const;
  std::string png() const;

private:
  std::vector<unsigned char> bytes() const;

  int side_;
  std::vector<Colour> pixels_;
};

}  // namespace stand_in
