// What stands behind an element: how it is measured, what it draws and how it answers input.
// Views have no need of this header.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "toolkit/display_list.hpp"
#include "toolkit/element.hpp"
#include "toolkit/message.hpp"

namespace toolkit {

class TextMeasurer {
public:
  virtual ~TextMeasurer() = default;

  // Wraps at `width`; with an unlimited one, the text is a single line.
  virtual Size measure(std::string_view text, const TextStyle& style, float width) = 0;
};

// A laid-out element.
struct Node {
  Element element;
  Rect bounds;  // From the corner of the parent's content, that is, inside its padding.
  std::vector<Node> children;
  std::size_t slot = 0;  // Its place among its parent's children.
};

// The room for an element's content. Along a tight axis the element will be exactly that large.
struct Room {
  Size size;
  bool tight_width = false;
  bool tight_height = false;
};

// Tells a control from one tree to the next: a hash of the slots on the way to it.
using Identity = std::size_t;
Identity child_identity(Identity parent, std::size_t slot);
Identity named_identity(std::string_view name);

struct ScrollState {
  float offset = 0;
  float range = 0;
  float grip = 0;  // Where the pointer holds the scroller, from its top.
  std::optional<float> snap;
  std::string content_key;
  bool named = false;
};

// What a surface keeps from one tree to the next.
struct Memory {
  std::vector<Identity> hovered;
  std::optional<Identity> held;
  std::string focused;
  std::unordered_map<Identity, ScrollState> scrolls;

  bool is_hovered(Identity identity) const;
};

// Where a control takes input, in window coordinates.
struct Region {
  Element element;
  Identity identity = 0;
  Rect bounds;
  Rect clip;
  std::optional<std::size_t> outer;  // The index of the region around it.
};

// What placing a tree gives.
struct Frame {
  DisplayList display_list;
  std::vector<Region> regions;                                   // From the bottom up.
  std::vector<std::pair<std::string, AnyMessage>> near_sensors;  // With their keys.
};

// A node's place in the window, and what it inherits there.
struct Place {
  TextMeasurer& measurer;
  Memory& memory;
  Frame& frame;
  Identity identity = 0;
  Rect bounds;
  Rect clip;
  Rect near;  // What lies outside is not placed at all.
  Color text_color = black;
  std::optional<std::size_t> region;

  Rect content_bounds(const Node& node) const;
  void draw(const Rect& where, Shape shape) const;
  // Draws the box over the bounds and takes on its text colour.
  void draw_box(const BoxStyle& style);
  // Lets the element take input over the bounds, and over what is placed from here on.
  void listen(const Element& element);
  void place_child(Node& child, Point origin, Identity name) const;
  void place_children(Node& node) const;
};

enum class MouseButton { Left, Right };

namespace event {

struct Intercept {};  // A left press, on its way in from the outermost control.
struct Press {
  MouseButton button;
};
struct Drag {};     // Only to the control that holds the left press,
struct Release {};  // as is this.
struct Enter {};
struct Scroll {
  float distance;
};
struct Edit {
  std::string text;
};
struct Submit {};

}  // namespace event

using Event = std::variant<event::Intercept, event::Press, event::Drag, event::Release,
                           event::Enter, event::Scroll, event::Edit, event::Submit>;

// To hold a left press is to take it, and to get the pointer's moves and release wherever it goes.
enum class Reply { Pass, Take, Hold };

bool is_press(const Event& event, MouseButton button);

// The circumstances of an event.
struct Input {
  const Region& region;
  Point pointer;
  Memory& memory;
  std::vector<AnyMessage>& messages;

  // Takes the event, unless there is no message to send.
  Reply send(AnyMessage message) const;
};

class Widget {
public:
  virtual ~Widget() = default;

  // Lays the children out into `children`, and returns the size of the content.
  virtual Size arrange(std::vector<Node>& children, const Room& room, TextMeasurer& measurer) const;

  virtual void place(Node& node, Place place) const;

  virtual Reply handle(const Event& event, const Input& input) const;

  virtual std::optional<Cursor> cursor() const;

  Length width() const { return sizing.width.value_or(usual_width_); }
  Length height() const { return sizing.height.value_or(usual_height_); }

  Sizing sizing;

protected:
  explicit Widget(Length width = shrink, Length height = shrink)
      : usual_width_(width), usual_height_(height) {}

  // From now on it usually fills along the axes that the child fills.
  void grow_with(const Element& child);

private:
  Length usual_width_;
  Length usual_height_;
};

// A widget around a single child, whose size it has unless told otherwise.
class Wrapper : public Widget {
public:
  explicit Wrapper(Element content);

  Size arrange(std::vector<Node>& children, const Room& room,
               TextMeasurer& measurer) const override;

private:
  Element content_;
};

// `room` includes the element's padding.
Node lay_out(const Element& element, Size room, TextMeasurer& measurer);

// How far to move something to align it, given the room that it leaves.
float align_offset(Align align, float spare);

}  // namespace toolkit
