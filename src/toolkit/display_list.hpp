// What a laid-out tree shows: a flat list of shapes in window coordinates, from the bottom up.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "toolkit/content.hpp"

namespace toolkit {

// Stands for each character of a password.
inline constexpr std::string_view password_mask = "•";

// Shapes point into the tree, and are valid until their surface next changes.
namespace shape {

struct Box {
  Background background;
  Border border;
  float radius = 0;
  Shadow shadow;
};

struct Text {
  std::string_view content;
  TextStyle style;
  Color color;
  int most_lines = 1;  // The last one is elided to the bounds.
  bool centered = false;
};

struct Picture {
  const Image* source = nullptr;
  float radius = 0;
  const Background* meanwhile = nullptr;
};

struct Svg {
  std::string_view source;
  Color color;
};

struct QrCode {
  const std::vector<bool>* modules = nullptr;
  Color dark;
  Color light;
};

struct Strokes {
  std::vector<Stroke> strokes;
};

// The line of the text input that has the focus.
struct Editor {
  std::string_view id;
  std::string_view value;
  TextStyle style;
  Color color;
  Color selection;
  bool password = false;
};

}  // namespace shape

using Shape = std::variant<shape::Box, shape::Text, shape::Picture, shape::Svg, shape::QrCode,
                           shape::Strokes, shape::Editor>;

struct Primitive {
  Rect bounds;
  Rect clip;
  Shape shape;
};

using DisplayList = std::vector<Primitive>;

}  // namespace toolkit
