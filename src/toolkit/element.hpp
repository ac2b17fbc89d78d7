// An element describes a piece of the window; a view is a function that returns a tree of them.
//
// The functions that elements hold (row builders, callbacks, drawings) run after the view has
// returned, but never after the program's state has changed. So they may refer to that state, and
// must copy whatever was local to the view.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "toolkit/geometry.hpp"

namespace toolkit {

class Widget;
struct Sizing;

// A cheap handle: copies share one description. The default is "nothing", which takes neither room
// nor spacing, for children that come and go: `open ? panel_view() : Element()`.
class Element {
public:
  Element() = default;
  explicit Element(std::shared_ptr<Widget> widget) : widget_(std::move(widget)) {}

  explicit operator bool() const { return widget_ != nullptr; }
  const Widget* operator->() const { return widget_.get(); }

protected:
  template <class Kind>
  Kind& widget() {
    return static_cast<Kind&>(*widget_);
  }
  Sizing& sizing();

private:
  std::shared_ptr<Widget> widget_;
};

using Elements = std::vector<Element>;

struct Sizing {
  std::optional<Length> width;
  std::optional<Length> height;
  float min_width = 0;
  float max_width = unlimited;
  Padding padding;
};

// What every builder offers. Unless told otherwise, an element fills along an axis when one of its
// children does, and shrinks when none does. Sizes include the padding.
template <class Self>
class Sized : public Element {
public:
  using Element::Element;

  Self& width(Length length) { return set(sizing().width, length); }
  Self& height(Length length) { return set(sizing().height, length); }
  Self& size(Length both) { return width(both).height(both); }
  Self& padding(Padding padding) { return set(sizing().padding, padding); }
  Self& max_width(float pixels) { return set(sizing().max_width, pixels); }

  // In a row, the other children that fill give way to keep this one so wide.
  Self& min_width(float pixels) { return set(sizing().min_width, pixels); }

protected:
  template <class Field, class Value>
  Self& set(Field& field, Value&& value) {
    field = std::forward<Value>(value);
    return static_cast<Self&>(*this);
  }
};

// The builder of an element that has nothing to set but its size.
class Block : public Sized<Block> {
public:
  using Sized::Sized;
};

}  // namespace toolkit
