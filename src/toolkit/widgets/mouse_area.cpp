// The elements that draw nothing and only report: the mouse area and the sensor.
#include "base/match.hpp"
#include "toolkit/controls.hpp"
#include "toolkit/widget.hpp"

namespace toolkit {
namespace {

struct MouseAreaWidget : Wrapper {
  using Wrapper::Wrapper;

  void place(Node& node, Place place) const override {
    place.listen(node.element);
    place.place_children(node);
  }

  // Each event becomes a message for input.send. The typed lambdas win over the generic one, which
  // gives an empty message for every other event, just as an unset callback does.
  Reply handle(const Event& event, const Input& input) const override {
    return input.send(base::match(
        event,
        [&](event::Intercept) { return intercept ? intercept(input.region.bounds) : AnyMessage(); },
        [&](event::Press press) {
          // Whatever isn't the left button goes to on_right_press, which is given the pointer,
          // while intercept is given the area's bounds.
          if (press.button == MouseButton::Left) return on_press;
          return on_right_press ? on_right_press(input.pointer) : AnyMessage();
        },
        [&](event::Scroll) { return on_scroll; },  //
        [&](event::Enter) { return on_enter; },    //
        [](const auto&) { return AnyMessage(); }));
  }

  std::optional<Cursor> cursor() const override { return shape; }

  Callback<Rect> intercept;
  AnyMessage on_press;
  Callback<Point> on_right_press;
  AnyMessage on_scroll;
  AnyMessage on_enter;
  std::optional<Cursor> shape;
};

// Measures no distance itself: being placed is what puts it among the frame's near sensors. In a
// lazy list, items away from the viewport aren't built, so their sensors stay out.
class Sensor : public Wrapper {
public:
  Sensor(Element content, std::string key, AnyMessage on_near)
      : Wrapper(std::move(content)), key_(std::move(key)), on_near_(std::move(on_near)) {}

  void place(Node& node, Place place) const override {
    // Without a message nothing is recorded, but the content is placed all the same.
    if (on_near_) place.frame.near_sensors.emplace_back(key_, on_near_);
    place.place_children(node);
  }

private:
  std::string key_;
  AnyMessage on_near_;
};

}  // namespace

MouseArea& MouseArea::on_press(AnyMessage message) {
  return set(widget<MouseAreaWidget>().on_press, std::move(message));
}

// Wraps the message in a callback that ignores the pointer, so both right-press setters fill the
// same field and the later call counts.
MouseArea& MouseArea::on_right_press(AnyMessage message) {
  return on_right_press_at([message = std::move(message)](Point) { return message; });
}

MouseArea& MouseArea::on_right_press_at(Callback<Point> with_pointer) {
  return set(widget<MouseAreaWidget>().on_right_press, std::move(with_pointer));
}

MouseArea& MouseArea::on_scroll(AnyMessage message) {
  return set(widget<MouseAreaWidget>().on_scroll, std::move(message));
}

MouseArea& MouseArea::on_enter(AnyMessage message) {
  return set(widget<MouseAreaWidget>().on_enter, std::move(message));
}

MouseArea& MouseArea::intercept_press(Callback<Rect> with_bounds) {
  return set(widget<MouseAreaWidget>().intercept, std::move(with_bounds));
}

MouseArea& MouseArea::cursor(Cursor cursor) {
  return set(widget<MouseAreaWidget>().shape, cursor);
}

MouseArea mouse_area(Element content) {
  return MouseArea(std::make_shared<MouseAreaWidget>(std::move(content)));
}

// A mouse area with no message set still listens over its bounds, and that is all that is wanted
// here.
Element opaque(Element content) {
  return mouse_area(std::move(content));
}

Element sensor(Element content, std::string key, AnyMessage on_near) {
  return Element(std::make_shared<Sensor>(std::move(content), std::move(key), std::move(on_near)));
}

}  // namespace toolkit
