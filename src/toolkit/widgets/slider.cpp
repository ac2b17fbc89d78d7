// The slider.
#include <algorithm>
#include <cmath>

#include "toolkit/controls.hpp"
#include "toolkit/widget.hpp"

namespace toolkit {
namespace {

constexpr float usual_height = 16;

class SliderWidget : public Widget {
public:
  SliderWidget(double maximum, double value, Callback<double> on_change)
      : Widget(fill, usual_height),
        maximum_(maximum),
        value_(value),
        on_change_(std::move(on_change)) {}

  void place(Node& node, Place place) const override {
    place.listen(node.element);
    const Rect area = place.content_bounds(node);
    // A maximum of 0 shows an empty rail instead of dividing by zero, and a value out of range
    // stays within the rail.
    const double share = maximum_ > 0 ? std::clamp(value_ / maximum_, 0.0, 1.0) : 0;
    Rect rail{area.x, area.center().y - style.rail_width / 2, area.width, style.rail_width};
    place.draw(rail, shape::Box{.background = style.empty, .radius = style.rail_width});
    // The filled part is the same rail made narrower and drawn over the empty one: 30 of 120 on a
    // width of 200 fills 50.
    rail.width *= static_cast<float>(share);
    place.draw(rail, shape::Box{.background = style.filled, .radius = style.rail_width});

    if (place.memory.is_hovered(place.identity) || place.memory.held == place.identity) {
      // Growing a point by the radius gives a square centred on the end of the filled part, and
      // the same radius rounds it to a circle.
      const Rect handle = Rect{rail.right(), area.center().y}.grown(style.handle_radius);
      place.draw(handle, shape::Box{.background = style.handle, .radius = style.handle_radius});
    }
  }

  Reply handle(const Event& event, const Input& input) const override {
    if (std::holds_alternative<event::Release>(event)) return input.send(on_release);
    const bool pressed = is_press(event, MouseButton::Left);
    if (!pressed && !std::holds_alternative<event::Drag>(event)) return Reply::Pass;
    // Takes off the same padding as place does, so the pointer is measured against the rail as
    // drawn.
    const double value = value_at(input.pointer.x, inside(input.region.bounds, sizing.padding));
    // A press reports even an unchanged value, but a drag only a different one, so moving within
    // one step sends nothing.
    if (pressed || value != value_) input.send(on_change_(value));
    return Reply::Hold;
  }

  std::optional<Cursor> cursor() const override { return Cursor::Hand; }

  SliderStyle style;
  double step = 0;
  AnyMessage on_release;

private:
  // The ends are settled first, so both are reached exactly whatever the step, and a rail of no
  // width never gets to the division.
  double value_at(float x, const Rect& rail) const {
    if (x <= rail.x) return 0;
    if (x >= rail.right()) return maximum_;
    const double exact = maximum_ * (x - rail.x) / rail.width;
    // Rounding can overshoot when the maximum isn't a multiple of the step: 95 with a step of 60
    // rounds to 120 and is cut to a maximum of 100. A step of 0 leaves the value continuous.
    return step > 0 ? std::min(std::round(exact / step) * step, maximum_) : exact;
  }

  double maximum_;
  double value_;
  Callback<double> on_change_;
};

}  // namespace

Slider& Slider::style(SliderStyle style) {
  return set(widget<SliderWidget>().style, style);
}

Slider& Slider::step(double step) {
  return set(widget<SliderWidget>().step, step);
}

Slider& Slider::on_release(AnyMessage message) {
  return set(widget<SliderWidget>().on_release, std::move(message));
}

Slider slider(double maximum, double value, Callback<double> on_change) {
  return Slider(std::make_shared<SliderWidget>(maximum, value, std::move(on_change)));
}

}  // namespace toolkit
