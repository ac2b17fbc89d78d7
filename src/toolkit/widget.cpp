/*
 * Implements the two passes over an element tree and the defaults that widgets build on. Layout
 * runs first: each element gets a room, hands what is left inside its padding to its widget, and
 * derives its bounds from the content size that comes back. Placing then goes down the nodes with
 * a Place passed by value, so that clip, text colour and enclosing region reach descendants but
 * not siblings, while the shapes and input regions gather in one shared frame.
 */
#include "toolkit/widget.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace toolkit {
namespace {

// The most an element may take along one axis; if tight, it takes exactly that.
struct Extent {
  float limit;
  bool tight;
};

Extent extent(Length length, float room) {
  if (length.rule == Length::Rule::Fixed) return {length.amount, true};
  // Filling an unlimited room is impossible, so there the element falls back to the size of its
  // content.
  return {room, length.rule == Length::Rule::Fill && std::isfinite(room)};
}

bool is_transparent(const Background& background) {
  const auto* color = std::get_if<Color>(&background);
  return color && color->a <= 0;
}

}  // namespace

Sizing& Element::sizing() {
  return widget_->sizing;
}

Identity child_identity(Identity parent, std::size_t slot) {
  constexpr Identity odd_multiplier = 0x9E3779B97F4A7C15;
  // Adding 1 keeps the first child of a parent with identity 0, such as the root, from getting 0
  // as well.
  const Identity mixed = (parent + slot + 1) * odd_multiplier;
  return mixed ^ (mixed >> 29);
}

Identity named_identity(std::string_view name) {
  return std::hash<std::string_view>()(name);
}

bool Memory::is_hovered(Identity identity) const {
  return std::ranges::find(hovered, identity) != hovered.end();
}

Rect Place::content_bounds(const Node& node) const {
  return inside(bounds, node.element->sizing.padding);
}

void Place::draw(const Rect& where, Shape shape) const {
  const auto* box = std::get_if<shape::Box>(&shape);
  // A shadow can reach into the clip while its box lies outside, so it is tested separately.
  const Rect shadow = box ? where.moved(box->shadow.offset).grown(box->shadow.blur) : Rect();
  if (overlap(where, clip) || overlap(shadow, clip)) {
    frame.display_list.push_back({where, clip, std::move(shape)});
  }
}

void Place::draw_box(const BoxStyle& style) {
  // The colour is inherited even if the box itself has nothing to draw.
  text_color = style.text_color.value_or(text_color);
  if (is_transparent(style.background) && style.border.width <= 0 && style.shadow.color.a <= 0) {
    return;
  }
  draw(bounds, shape::Box{style.background, style.border, style.radius, style.shadow});
}

void Place::listen(const Element& element) {
  frame.regions.push_back({element, identity, bounds, clip, region});
  // Whatever is placed from this Place later records the new region as its outer one.
  region = frame.regions.size() - 1;
}

void Place::place_child(Node& child, Point origin, Identity name) const {
  Place inner = *this;
  inner.bounds = child.bounds.moved(origin);
  inner.identity = name;
  // A skipped child brings its whole subtree with it: no shapes, no regions and no sensors.
  if (overlap(inner.bounds, near)) child.element->place(child, inner);
}

void Place::place_children(Node& node) const {
  const Point origin = content_bounds(node).origin();
  // The slot, unlike the position in the vector, also counts empty elements, so identities hold
  // when a neighbour comes or goes.
  for (Node& child : node.children)
    place_child(child, origin, child_identity(identity, child.slot));
}

bool is_press(const Event& event, MouseButton button) {
  const auto* press = std::get_if<event::Press>(&event);
  return press && press->button == button;
}

Reply Input::send(AnyMessage message) const {
  if (!message) return Reply::Pass;
  messages.push_back(std::move(message));
  return Reply::Take;
}

Size Widget::arrange(std::vector<Node>&, const Room&, TextMeasurer&) const {
  return {};
}

void Widget::place(Node& node, Place place) const {
  place.place_children(node);
}

Reply Widget::handle(const Event&, const Input&) const {
  return Reply::Pass;
}

std::optional<Cursor> Widget::cursor() const {
  return std::nullopt;
}

// Only the usual lengths change; a width or height set in the sizing still wins.
void Widget::grow_with(const Element& child) {
  if (!child) return;
  if (child->width().rule == Length::Rule::Fill) usual_width_ = fill;
  if (child->height().rule == Length::Rule::Fill) usual_height_ = fill;
}

// Takes over the content's lengths and width limits, so that a parent sharing out room treats the
// wrapper like the content itself.
Wrapper::Wrapper(Element content)
    : Widget(content ? content->width() : shrink, content ? content->height() : shrink),
      content_(std::move(content)) {
  if (!content_) return;
  sizing.min_width = content_->sizing.min_width;
  sizing.max_width = content_->sizing.max_width;
}

Size Wrapper::arrange(std::vector<Node>& children, const Room& room, TextMeasurer& measurer) const {
  if (!content_) return {};
  return children.emplace_back(lay_out(content_, room.size, measurer)).bounds.size();
}

Node lay_out(const Element& element, Size room, TextMeasurer& measurer) {
  const Sizing& sizing = element->sizing;
  // The minimum beats both the room and the maximum: with a minimum of 100 in a room of 80, this
  // is 100.
  const float widest = std::max(sizing.min_width, std::min(room.width, sizing.max_width));
  const Extent x = extent(element->width(), widest);
  const Extent y = extent(element->height(), room.height);
  const float padding_x = sizing.padding.left + sizing.padding.right;
  const float padding_y = sizing.padding.top + sizing.padding.bottom;
  const Size inner{std::max(0.0f, x.limit - padding_x), std::max(0.0f, y.limit - padding_y)};

  Node node{.element = element};
  const Size content = element->arrange(node.children, {inner, x.tight, y.tight}, measurer);
  // In a room of 200 with 10 of padding on either side, content 90 wide gives 110. The minimum
  // cannot exceed the limit here, as the limit is then `widest`.
  node.bounds.width =
      x.tight ? x.limit : std::clamp(content.width + padding_x, sizing.min_width, x.limit);
  node.bounds.height = y.tight ? y.limit : std::min(content.height + padding_y, y.limit);
  return node;
}

float align_offset(Align align, float spare) {
  if (align == Align::Start) return 0;
  return align == Align::Center ? spare / 2 : spare;
}

}  // namespace toolkit
