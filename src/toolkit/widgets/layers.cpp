// The stack, and the element that builds its content for its size.
#include "toolkit/layout.hpp"
#include "toolkit/widget.hpp"

namespace toolkit {
namespace {

class Stack : public Widget {
public:
  explicit Stack(Elements layers) : layers_(std::move(layers)) {
    if (!layers_.empty()) grow_with(layers_.front());
  }

  Size arrange(std::vector<Node>& children, const Room& room,
               TextMeasurer& measurer) const override {
    Size size = room.size;
    for (std::size_t slot = 0; slot < layers_.size(); ++slot) {
      if (!layers_[slot]) continue;
      Node& layer = children.emplace_back(lay_out(layers_[slot], size, measurer));
      layer.slot = slot;
      if (children.size() > 1) continue;
      if (!room.tight_width) size.width = layer.bounds.width;
      if (!room.tight_height) size.height = layer.bounds.height;
    }
    return children.empty() ? Size() : size;
  }

  // The first layer takes the stack's identity, so that a control being held or hovered stays the
  // same when a stack is put around it. The others must then not be named like its children.
  void place(Node& node, Place place) const override {
    const Point origin = place.content_bounds(node).origin();
    for (Node& layer : node.children) {
      const Identity name =
          layer.slot == 0 ? place.identity : child_identity(~place.identity, layer.slot);
      place.place_child(layer, origin, name);
    }
  }

private:
  Elements layers_;
};

class Responsive : public Widget {
public:
  explicit Responsive(std::function<Element(Size)> build)
      : Widget(fill, fill), build_(std::move(build)) {}

  Size arrange(std::vector<Node>& children, const Room& room,
               TextMeasurer& measurer) const override {
    return Wrapper(build_(room.size)).arrange(children, room, measurer);
  }

private:
  std::function<Element(Size)> build_;
};

}  // namespace

Block stack(Elements layers) {
  return Block(std::make_shared<Stack>(std::move(layers)));
}

Block responsive(std::function<Element(Size)> build) {
  return Block(std::make_shared<Responsive>(std::move(build)));
}

}  // namespace toolkit
