// Rows and columns.
#include <algorithm>
#include <cmath>

#include "toolkit/layout.hpp"
#include "toolkit/widget.hpp"

namespace toolkit {
namespace {

using Rule = Length::Rule;

// Lets one algorithm serve rows and columns: "along" is the direction in which children follow.
struct Axis {
  // True for a row, whose children follow each other in x.
  bool horizontal;

  float along(Size size) const { return horizontal ? size.width : size.height; }
  float across(Size size) const { return horizontal ? size.height : size.width; }
  Length along(const Element& child) const { return horizontal ? child->width() : child->height(); }
  Length across(const Element& child) const {
    return horizontal ? child->height() : child->width();
  }
  // Heights have no minimum, so in a column this is 0.
  float minimum(const Element& child) const { return horizontal ? child->sizing.min_width : 0; }
  Size size(float along, float across) const {
    return horizontal ? Size{along, across} : Size{across, along};
  }
};

// Gives each child of one row or column its size.
class Distribution {
public:
  Distribution(Axis axis, std::vector<Node>& children, float across, TextMeasurer& measurer)
      : axis_(axis), children_(children), across_(across), measurer_(measurer) {}

  // Fixed children go first, then shrinking ones, and filling ones get the rest. With room 300, a
  // fixed child of 100, and a filling one with minimum 50, the shrinking ones may use 150; if they
  // take 60, 140 is left to fill.
  void share(float room) {
    const float flexible = room - lay_out_all(Rule::Fixed, room);
    float for_shrinking = flexible;
    for (const Node& child : children_) {
      if (follows(child, Rule::Fill)) for_shrinking -= axis_.minimum(child.element);
    }
    float shrunk = lay_out_all(Rule::Shrink, for_shrinking);
    // Each shrinking child was offered the whole room, so together they may exceed it. Only rows
    // squeeze them; a column lets them overflow.
    if (axis_.horizontal && shrunk > for_shrinking) shrunk = squeeze(for_shrinking);
    fill(flexible - shrunk);
  }

private:
  bool follows(const Node& child, Rule rule) const {
    return axis_.along(child.element).rule == rule;
  }

  float lay_out_one(Node& child, float room) {
    // Layout returns a new node with slot 0, and identities depend on the slot.
    const std::size_t slot = child.slot;
    child = lay_out(child.element, axis_.size(std::max(0.0f, room), across_), measurer_);
    child.slot = slot;
    return axis_.along(child.bounds.size());
  }

  float lay_out_all(Rule rule, float room) {
    float total = 0;
    for (Node& child : children_) {
      if (follows(child, rule)) total += lay_out_one(child, room);
    }
    return total;
  }

  // The pointers lead into `children_`, which must not grow or shrink while they are in use.
  std::vector<Node*> sorted(Rule rule, auto key) const {
    std::vector<Node*> chosen;
    for (Node& child : children_) {
      if (follows(child, rule)) chosen.push_back(&child);
    }
    std::ranges::sort(chosen, {}, key);
    return chosen;
  }

  // From the narrowest up, each child gets at most an even part of what is left.
  float squeeze(float room) {
    // Ascending order lets the wide children use what the narrow ones leave. With room 100 and
    // widths 20, 50 and 60, the first keeps 20, as its part is 33, and the others get 40 each.
    const auto shrinking = sorted(Rule::Shrink, [](Node* child) { return child->bounds.width; });
    float total = 0;
    auto waiting = static_cast<float>(shrinking.size());
    for (Node* child : shrinking) {
      const float part = (room - total) / waiting--;
      // Counts the width that came out, which may differ from the part offered, so the next parts
      // adapt.
      total += child->bounds.width > part ? lay_out_one(*child, part) : child->bounds.width;
    }
    return total;
  }

  // Children whose minimum may exceed their share go first, so that the others share the rest.
  void fill(float room) {
    const auto portion = [this](const Node* child) { return axis_.along(child->element).amount; };
    // Sorts by minimum per portion, largest first. With room 300, equal portions and minimums 200
    // and 0, the first takes 200 and the other the remaining 100; the other way round they would
    // take 150 and 200, too much.
    const auto filling = sorted(
        Rule::Fill, [&](Node* child) { return -axis_.minimum(child->element) / portion(child); });
    float portions = 0;
    for (const Node* child : filling) portions += portion(child);
    for (Node* child : filling) {
      const float part = std::max(room * portion(child) / portions, axis_.minimum(child->element));
      lay_out_one(*child, part);
      // Unlimited room stays unlimited, as infinity minus infinity is not a number.
      if (std::isfinite(room)) room -= part;
      // What remains is split among the portions still waiting.
      portions -= portion(child);
    }
  }

  Axis axis_;
  std::vector<Node>& children_;
  float across_;
  TextMeasurer& measurer_;
};

class FlexWidget : public Widget {
public:
  FlexWidget(Axis axis, Elements children) : axis_(axis), elements_(std::move(children)) {
    // One filling child is enough to make the whole row or column fill along that axis by default.
    for (const Element& child : elements_) grow_with(child);
  }

  void push(Element child) { grow_with(elements_.emplace_back(std::move(child))); }

  Size arrange(std::vector<Node>& children, const Room& room,
               TextMeasurer& measurer) const override {
    children.reserve(elements_.size());
    // Empty elements are left out and get no spacing, but still use up a slot, so the identities
    // after them do not shift.
    for (std::size_t slot = 0; slot < elements_.size(); ++slot) {
      if (elements_[slot]) children.push_back({.element = elements_[slot], .slot = slot});
    }
    if (children.empty()) return {};

    // Three children with spacing 10 in a room of 320 share 300.
    const float length = axis_.along(room.size) - spacing * static_cast<float>(children.size() - 1);
    const bool tight = axis_.horizontal ? room.tight_height : room.tight_width;
    float across = axis_.across(room.size);
    // Without a set breadth, stretching children would take all the room across, so the breadth of
    // the others is found first.
    if (!tight) across = natural_breadth(children, length, across, measurer);
    Distribution(axis_, children, across, measurer).share(length);
    return line_up(children, tight ? across : breadth(children));
  }

  void place(Node& node, Place place) const override {
    if (clips) place.clip = intersection(place.clip, place.bounds);
    place.place_children(node);
  }

  float spacing = 0;
  Align align = Align::Start;
  bool clips = false;

private:
  float breadth(const std::vector<Node>& children) const {
    float most = 0;
    for (const Node& child : children) most = std::max(most, axis_.across(child.bounds.size()));
    return most;
  }

  // What the children that fill across are stretched to: the breadth of the others.
  float natural_breadth(const std::vector<Node>& children, float length, float limit,
                        TextMeasurer& measurer) const {
    const auto stretches = [this](const Node& child) {
      return axis_.across(child.element).rule == Rule::Fill;
    };
    // Nobody stretches, so the room serves merely as an upper limit.
    if (std::ranges::none_of(children, stretches)) return limit;
    // This is a trial on copies; the real children are laid out afterwards with the breadth found.
    std::vector<Node> others = children;
    std::erase_if(others, stretches);
    // If all of them stretch, there is nothing to measure against and they get the whole limit.
    if (others.empty()) return limit;
    // The full sharing is needed, since how tall a wrapped text gets depends on the width it ends
    // up with.
    Distribution(axis_, others, limit, measurer).share(length);
    return breadth(others);
  }

  Size line_up(std::vector<Node>& children, float across) const {
    float along = 0;
    for (Node& child : children) {
      const Size size = child.bounds.size();
      // A size serves as the corner here, so that the axis can turn along and across into x and y.
      const Size corner = axis_.size(along, align_offset(align, across - axis_.across(size)));
      child.bounds.x = corner.width;
      child.bounds.y = corner.height;
      along += axis_.along(size) + spacing;
    }
    // Takes off the spacing after the last child: lengths 50 and 30 with spacing 10 start at 0 and
    // 60 and end at 90. There has to be at least one child, which arrange() ensures.
    return axis_.size(along - spacing, across);
  }

  Axis axis_;
  Elements elements_;
};

}  // namespace

Flex& Flex::push(Element child) {
  widget<FlexWidget>().push(std::move(child));
  return *this;
}

Flex& Flex::spacing(float pixels) {
  return set(widget<FlexWidget>().spacing, pixels);
}

Flex& Flex::align(Align across) {
  // Works across the direction of flow: up and down in a row, sideways in a column.
  return set(widget<FlexWidget>().align, across);
}

Flex& Flex::clip() {
  return set(widget<FlexWidget>().clips, true);
}

Flex row(Elements children) {
  return Flex(std::make_shared<FlexWidget>(Axis{.horizontal = true}, std::move(children)));
}

Flex column(Elements children) {
  return Flex(std::make_shared<FlexWidget>(Axis{.horizontal = false}, std::move(children)));
}

}  // namespace toolkit
