// The container, and the button, which is a container whose style follows the pointer.
#include "toolkit/controls.hpp"
#include "toolkit/layout.hpp"
#include "toolkit/widget.hpp"

namespace toolkit {
namespace {

// Lays out a single child and shifts it within the room, for the container and the button alike.
// It fills along the axes that its content fills.
class Aligning : public Widget {
public:
  explicit Aligning(Element content) : content_(std::move(content)) { grow_with(content_); }

  Size arrange(std::vector<Node>& children, const Room& room,
               TextMeasurer& measurer) const override {
    if (!content_) return {};
    Rect& bounds = children.emplace_back(lay_out(content_, room.size, measurer)).bounds;
    // Only a tight axis has room to spare, as otherwise the element closes around its content. In
    // a tight width of 200, centred content 120 wide moves to 40.
    if (room.tight_width) bounds.x = align_offset(align_x, room.size.width - bounds.width);
    if (room.tight_height) bounds.y = align_offset(align_y, room.size.height - bounds.height);
    return bounds.size();
  }

  Align align_x = Align::Start;
  Align align_y = Align::Start;

private:
  Element content_;
};

struct ContainerWidget : Aligning {
  using Aligning::Aligning;

  void place(Node& node, Place place) const override {
    // The box is drawn before the clip narrows, so that its shadow can still show outside the
    // bounds.
    place.draw_box(style);
    if (clips) place.clip = intersection(place.clip, place.bounds);
    place.place_children(node);
  }

  BoxStyle style;
  bool clips = false;
};

struct ButtonWidget : Aligning {
  using Aligning::Aligning;

  void place(Node& node, Place place) const override {
    place.draw_box(current_style(place));
    // Listening before the children are placed puts their regions above this one, with this one as
    // their outer region.
    place.listen(node.element);
    place.place_children(node);
  }

  const BoxStyle& current_style(const Place& place) const {
    // A button without a message is disabled, whatever the pointer does.
    if (!on_press) return style.disabled;
    // Tested before the hold, so a held button looks active again while the pointer is off it.
    if (!place.memory.is_hovered(place.identity)) return style.active;
    return place.memory.held == place.identity ? style.pressed : style.hovered;
  }

  Reply handle(const Event& event, const Input& input) const override {
    if (on_press && is_press(event, MouseButton::Left)) return Reply::Hold;
    // The release reaches the button wherever the pointer is; it is a click only if the pointer is
    // still over it. If the message went away during the hold, send() passes.
    const bool clicked = std::holds_alternative<event::Release>(event) &&
                         input.memory.is_hovered(input.region.identity);
    return clicked ? input.send(on_press) : Reply::Pass;
  }

  std::optional<Cursor> cursor() const override {
    // A disabled button leaves the cursor to the regions around it.
    return on_press ? std::optional(Cursor::Hand) : std::nullopt;
  }

  ButtonStyle style;
  AnyMessage on_press;
};

}  // namespace

Container& Container::style(BoxStyle style) {
  return set(widget<ContainerWidget>().style, std::move(style));
}

// Shows only where the container is wider than its content by a fixed or filling width.
Container& Container::align_x(Align align) {
  return set(widget<Aligning>().align_x, align);
}

Container& Container::align_y(Align align) {
  return set(widget<Aligning>().align_y, align);
}

Container& Container::center() {
  return align_x(Align::Center).align_y(Align::Center);
}

Container& Container::clip() {
  return set(widget<ContainerWidget>().clips, true);
}

Container container(Element content) {
  return Container(std::make_shared<ContainerWidget>(std::move(content)));
}

Block space() {
  // Without content it measures as empty, so it takes up only what its sizing asks for.
  return Block(std::make_shared<Wrapper>(Element()));
}

Button& Button::style(ButtonStyle style) {
  return set(widget<ButtonWidget>().style, std::move(style));
}

Button& Button::center() {
  widget<Aligning>().align_x = Align::Center;
  return set(widget<Aligning>().align_y, Align::Center);
}

Button& Button::on_press(AnyMessage message) {
  // An empty message leaves the button disabled.
  return set(widget<ButtonWidget>().on_press, std::move(message));
}

Button button(Element content) {
  return Button(std::make_shared<ButtonWidget>(std::move(content)));
}

}  // namespace toolkit
