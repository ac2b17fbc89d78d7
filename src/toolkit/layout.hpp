// The elements that arrange other elements.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "toolkit/appearance.hpp"
#include "toolkit/element.hpp"

namespace toolkit {

class Flex : public Sized<Flex> {
public:
  using Sized::Sized;

  Flex& push(Element child);
  Flex& spacing(float pixels);
  Flex& align(Align across);
  Flex& clip();
};

// When the children that shrink are too wide together, the widest gives way: its texts are elided
// or wrapped, and the buttons beside it stay.
Flex row(Elements children = {});
Flex column(Elements children = {});

// A row that goes on in a further line when it is full.
Block wrapping_row(Elements children, float spacing, float line_spacing);

class Container : public Sized<Container> {
public:
  using Sized::Sized;

  Container& style(BoxStyle style);
  Container& align_x(Align align);
  Container& align_y(Align align);
  Container& center();  // Aligns the content both ways, and leaves the size alone.
  Container& clip();
};

Container container(Element content = {});

// Empty room.
Block space();

// Layers, from the bottom up. The first gives the size, and the others are laid out inside it from
// its top left corner. The pointer reaches a lower layer wherever those above it have no control
// (see `opaque`).
Block stack(Elements layers);

// Fills its room, and builds its content for that size.
Block responsive(std::function<Element(Size)> build);

using ItemBuilder = std::function<Element(std::size_t index)>;

// A column of rows of one height, and a wrapping row of cells of one size. Both fill the width and
// build only the items near the visible area, so the count costs nothing. They may stand anywhere
// in a scrollable's content.
Block lazy_column(std::size_t count, float row_height, float spacing, ItemBuilder build);
Block lazy_grid(std::size_t count, Size cell, float spacing, float line_spacing, ItemBuilder build);

class Scrollable : public Sized<Scrollable> {
public:
  using Sized::Sized;

  Scrollable& style(ScrollbarStyle style);

  // Names it for snapping. With an id it keeps its offset wherever it moves in the tree, and while
  // it is not shown; without one, only while it stays in its place.
  Scrollable& id(std::string id);

  // It goes back to its top whenever this text changes.
  Scrollable& showing(std::string content_key);
};

// Scrolls vertically and fills both ways. While the content is too long, a bar 10 wide lies over
// its right edge.
Scrollable scrollable(Element content);

}  // namespace toolkit
