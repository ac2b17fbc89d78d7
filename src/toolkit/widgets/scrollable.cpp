// The scrollable and its bar.
#include <algorithm>
#include <cmath>

#include "toolkit/controls.hpp"
#include "toolkit/layout.hpp"
#include "toolkit/widget.hpp"

namespace toolkit {
namespace {

constexpr float bar_width = 10;
constexpr float shortest_scroller = 28;

// Clamping needs a range of at least 0, which bring_up_to_date ensures before any offset is set.
void scroll_to(ScrollState& state, float offset) {
  state.offset = std::clamp(offset, 0.0f, state.range);
}

// The scroller is to the rail as the viewport is to the content. A rail of 300 with a range of 600
// gives 300 * 300 / 900 = 100, and an offset of 300 puts it 200 * 300 / 600 = 100 down. The range
// must be above 0, as it is a divisor.
Rect scroller_bounds(const Rect& rail, const ScrollState& state) {
  const float true_length = rail.height * rail.height / (rail.height + state.range);
  // Long content would make the scroller too small to grab, so it has a least length, though never
  // more than the rail.
  const float length = std::min(rail.height, std::max(true_length, shortest_scroller));
  return {rail.x, rail.y + (rail.height - length) * state.offset / state.range, rail.width, length};
}

// The bar has an identity of its own but works on the scroll state of its scrollable, found by the
// identity given here.
class Scrollbar : public Widget {
public:
  explicit Scrollbar(Identity scrollable) : scrollable_(scrollable) {}

  // A press beside the scroller brings its middle to the pointer.
  Reply handle(const Event& event, const Input& input) const override {
    const bool pressed = is_press(event, MouseButton::Left);
    if (!pressed && !std::holds_alternative<event::Drag>(event)) return Reply::Pass;
    ScrollState& state = input.memory.scrolls[scrollable_];
    const Rect& rail = input.region.bounds;
    const Rect scroller = scroller_bounds(rail, state);
    // The grip is the distance from the scroller's top to the pointer. It is set on the press and
    // kept in the state, so the drags that follow don't make the scroller jump.
    if (pressed) {
      state.grip =
          scroller.contains(input.pointer) ? input.pointer.y - scroller.y : scroller.height / 2;
    }
    // A scroller as long as the rail has nowhere to go, and the division needs a travel above 0.
    if (const float travel = rail.height - scroller.height; travel > 0) {
      // The inverse of scroller_bounds: with a travel of 200, a range of 600 and a grip of 50, a
      // pointer 150 down the rail gives 100 / 200 * 600 = 300.
      scroll_to(state, (input.pointer.y - state.grip - rail.y) / travel * state.range);
    }
    return Reply::Hold;
  }

private:
  Identity scrollable_;
};

class ScrollableWidget : public Widget {
public:
  explicit ScrollableWidget(Element content) : Widget(fill, fill), content_(std::move(content)) {}

  Size arrange(std::vector<Node>& children, const Room& room,
               TextMeasurer& measurer) const override {
    // Unlimited height lets the content take its full height, which place compares with the
    // viewport to find the overflow.
    return Wrapper(content_).arrange(children, {{room.size.width, unlimited}}, measurer);
  }

  void place(Node& node, Place place) const override {
    if (node.children.empty()) return;
    Node& content = node.children.front();
    // The name must replace the identity before the state is looked up and before listen, because
    // handle finds the same state by the region's identity.
    if (!id.empty()) place.identity = named_identity(id);
    place.bounds = place.content_bounds(node);
    ScrollState& state = place.memory.scrolls[place.identity];
    bring_up_to_date(state, content.bounds.height - place.bounds.height);

    place.listen(node.element);
    place.clip = intersection(place.clip, place.bounds);
    // Lazy content builds its items for this area, so it reaches past the clip to have them ready
    // before they scroll in.
    place.near = place.clip.grown(look_ahead);
    // Whole pixels, or the content's parts would be rounded differently at each step.
    place.place_child(content, {place.bounds.x, place.bounds.y - std::round(state.offset)},
                      child_identity(place.identity, named_identity(content_key)));
    // The bar comes after the content so that it lies on top, and only with an overflow, which
    // scroller_bounds relies on.
    if (state.range > 0) place_bar(place, state);
  }

  Reply handle(const Event& event, const Input& input) const override {
    const auto* scroll = std::get_if<event::Scroll>(&event);
    if (!scroll) return Reply::Pass;
    ScrollState& state = input.memory.scrolls[input.region.identity];
    scroll_to(state, state.offset + scroll->distance);
    return Reply::Take;
  }

  ScrollbarStyle style;
  std::string id;
  std::string content_key;

private:
  // The order matters: the range comes first because both snapping and clamping use it, then new
  // content goes back to the top, and a snap overrides either offset. A snap of 0.5 with a range
  // of 600 gives 300. Clamping also pulls the offset back when the content has shrunk.
  void bring_up_to_date(ScrollState& state, float overflow) const {
    state.named = !id.empty();
    state.range = std::max(0.0f, overflow);
    if (state.content_key != content_key) {
      state.content_key = content_key;
      state.offset = 0;
    }
    // Taking the snap out of the state makes it apply once, leaving the user free to scroll
    // afterwards.
    const std::optional<float> snap = std::exchange(state.snap, std::nullopt);
    scroll_to(state, snap ? *snap * state.range : state.offset);
  }

  void place_bar(Place place, const ScrollState& state) const {
    const Element bar(std::make_shared<Scrollbar>(place.identity));
    place.identity = child_identity(place.identity, 0);
    place.bounds = {place.bounds.right() - bar_width, place.bounds.y, bar_width,
                    place.bounds.height};
    // Listens while the bounds are still the whole rail, so that presses beside the scroller
    // arrive too. They are narrowed to the scroller only for drawing.
    place.listen(bar);
    place.draw_box({.background = style.rail, .radius = style.radius});

    const bool lit = place.memory.is_hovered(place.identity) || place.memory.held == place.identity;
    place.bounds = scroller_bounds(place.bounds, state);
    place.draw_box(
        {.background = lit ? style.scroller_hovered : style.scroller, .radius = style.radius});
  }

  Element content_;
};

}  // namespace

Scrollable& Scrollable::style(ScrollbarStyle style) {
  return set(widget<ScrollableWidget>().style, style);
}

Scrollable& Scrollable::id(std::string id) {
  return set(widget<ScrollableWidget>().id, std::move(id));
}

Scrollable& Scrollable::showing(std::string content_key) {
  return set(widget<ScrollableWidget>().content_key, std::move(content_key));
}

Scrollable scrollable(Element content) {
  return Scrollable(std::make_shared<ScrollableWidget>(std::move(content)));
}

}  // namespace toolkit
