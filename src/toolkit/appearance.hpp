// How elements look. Styles are plain values that name every state of a control, so that hovering
// and pressing need no message.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "toolkit/geometry.hpp"

namespace toolkit {

// sRGB components from 0 to 1, not premultiplied. The default is transparent.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  bool operator==(const Color&) const = default;
};

// The opaque colour 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex) {
  const auto component = [hex](int shift) { return static_cast<float>(hex >> shift & 0xFF) / 255; };
  return {component(16), component(8), component(0), 1};
}

constexpr Color with_alpha(Color color, float alpha) {
  return {color.r, color.g, color.b, alpha};
}

constexpr Color mix(Color from, Color to, float share) {
  const auto between = [share](float a, float b) { return a + (b - a) * share; };
  return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b),
          between(from.a, to.a)};
}

inline constexpr Color white = rgb(0xFFFFFF);
inline constexpr Color black = rgb(0x000000);

struct ColorStop {
  float offset = 0;  // From 0 to 1.
  Color color;

  bool operator==(const ColorStop&) const = default;
};

struct Gradient {
  float angle = 0;  // Radians, clockwise: 0 runs from the bottom to the top, π/2 to the right.
  std::vector<ColorStop> stops;

  bool operator==(const Gradient&) const = default;
};

using Background = std::variant<Color, Gradient>;

// Drawn inside the bounds; it takes no room.
struct Border {
  Color color;
  float width = 0;

  bool operator==(const Border&) const = default;
};

struct Shadow {
  Color color;
  Point offset;
  float blur = 0;

  bool operator==(const Shadow&) const = default;
};

// The default draws nothing.
struct BoxStyle {
  Background background;
  std::optional<Color> text_color;  // For the texts and icons inside that name no colour.
  Border border;
  float radius = 0;  // Cut down to half the shorter side, so a large one makes a pill.
  Shadow shadow;

  bool operator==(const BoxStyle&) const = default;
};

struct ButtonStyle {
  BoxStyle active;
  BoxStyle hovered;
  BoxStyle pressed;
  BoxStyle disabled;
};

struct TextInputStyle {
  BoxStyle active;
  BoxStyle focused;
  Color value;
  Color placeholder;
  Color selection;
};

// The rail has round ends. The handle shows only while the slider is hovered or dragged.
struct SliderStyle {
  Color filled;
  Color empty;
  float rail_width = 0;
  Color handle;
  float handle_radius = 0;
};

struct ScrollbarStyle {
  Color rail;
  Color scroller;
  Color scroller_hovered;  // Also while it is dragged.
  float radius = 0;
};

struct Font {
  std::string_view family;  // Static text.
  int weight = 400;

  bool operator==(const Font&) const = default;
};

struct TextStyle {
  Font font;
  float size = 16;
  float line_height = 1.3f;  // Times the size.

  bool operator==(const TextStyle&) const = default;
};

enum class Cursor { Arrow, Hand, Text, Grab, Grabbing };

}  // namespace toolkit
