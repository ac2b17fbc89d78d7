/*
 * Provides the leaves of a tree: text, which is measured, and figures, which report no content
 * size and build their shape only when placed. Text colour is settled during placing, since it may
 * come from a surrounding box.
 */
#include "toolkit/content.hpp"

#include "toolkit/widget.hpp"

namespace toolkit {
namespace {

class TextWidget : public Widget {
public:
  TextWidget(std::string content, TextStyle style) : content_(std::move(content)), style_(style) {}

  Size arrange(std::vector<Node>&, const Room& room, TextMeasurer& measurer) const override {
    // A single line is measured unwrapped, and layout then cuts its width to the room.
    const Size whole =
        measurer.measure(content_, style_, most_lines > 1 ? room.size.width : unlimited);
    // Two lines of size 10 with a line height of 1.5 are at most 30 tall, however much text there
    // is.
    const float tallest = static_cast<float>(most_lines) * style_.size * style_.line_height;
    return {whole.width, std::min(whole.height, tallest)};
  }

  void place(Node& node, Place place) const override {
    place.draw(
        place.content_bounds(node),
        shape::Text{content_, style_, color.value_or(place.text_color), most_lines, centered});
  }

  // If unset, the text takes the colour inherited at its place.
  std::optional<Color> color;
  int most_lines = 1;
  bool centered = false;

private:
  std::string content_;
  TextStyle style_;
};

// Draws the one shape that `make` gives for its bounds and the text colour there.
template <class Make>
class Figure : public Widget {
public:
  Figure(Length usual, Make make) : Widget(usual, usual), make_(std::move(make)) {}

  void place(Node& node, Place place) const override {
    const Rect bounds = place.content_bounds(node);
    // Tested before calling `make_`, so that a canvas out of sight computes no strokes.
    if (overlap(bounds, place.clip)) place.draw(bounds, make_(bounds.size(), place.text_color));
  }

private:
  Make make_;
};

template <class Make>
Block figure(Length usual, Make make) {
  return Block(std::make_shared<Figure<Make>>(usual, std::move(make)));
}

}  // namespace

Text& Text::color(Color color) {
  return set(widget<TextWidget>().color, color);
}

Text& Text::wrap(int most_lines) {
  return set(widget<TextWidget>().most_lines, most_lines);
}

Text& Text::center() {
  return set(widget<TextWidget>().centered, true);
}

Text text(std::string content, TextStyle style) {
  return Text(std::make_shared<TextWidget>(std::move(content), style));
}

Block image(Image source, float radius, Background meanwhile) {
  // With no content size to shrink to, it needs a width and height from its sizing or its parent.
  return figure(
      shrink, [source = std::move(source), radius, meanwhile = std::move(meanwhile)](Size, Color) {
        // The shape points into this closure, which the widget owns, so the element must outlive
        // the display list.
        return shape::Picture{&source, radius, &meanwhile};
      });
}

Block svg(std::string_view source, std::optional<Color> color) {
  return figure(shrink, [=](Size, Color text_color) {
    // Only a view is captured: the characters have to outlive the element.
    return shape::Svg{source, color.value_or(text_color)};
  });
}

Block qr_code(base::SharedList<bool> modules, Color dark, Color light) {
  // The shape refers to the items of the captured list instead of holding them.
  return figure(shrink, [=](Size, Color) { return shape::QrCode{&modules.items(), dark, light}; });
}

Block canvas(std::function<std::vector<Stroke>(Size)> draw) {
  // Fills by default, and draws for the size it is given at placing.
  return figure(fill,
                [draw = std::move(draw)](Size size, Color) { return shape::Strokes{draw(size)}; });
}

}  // namespace toolkit
