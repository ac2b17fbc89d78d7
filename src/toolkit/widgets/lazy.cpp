// Lists and grids whose size is arithmetic, so that only the items near the viewport need exist.
#include <algorithm>
#include <cmath>

#include "toolkit/layout.hpp"
#include "toolkit/widget.hpp"

namespace toolkit {
namespace {

// A cell of unlimited width makes a single column.
class LazyGrid : public Widget {
public:
  LazyGrid(std::size_t count, Size cell, Size gap, ItemBuilder build)
      : Widget(fill, shrink),
        count_(count),
        cell_(cell),
        gap_(gap),
        pitch_(cell.height + gap.height),
        build_(std::move(build)) {}

  // Works out the size from the count alone and builds no item, leaving the children empty until
  // place runs.
  Size arrange(std::vector<Node>&, const Room& room, TextMeasurer&) const override {
    if (count_ == 0) return {};
    const std::size_t columns = column_count(room.size.width);
    // Rounds up so that a partly filled line counts: 10 items in 4 columns give (10 + 3) / 4 = 3
    // lines.
    const std::size_t lines = (count_ + columns - 1) / columns;
    return {0, static_cast<float>(lines) * pitch_ - gap_.height};
  }

  // The node keeps the items of the last placing, so a scroll step builds only those that are new.
  void place(Node& node, Place place) const override {
    const Rect area = place.content_bounds(node);
    const std::size_t columns = column_count(area.width);
    const std::size_t first = line_at(place.near.y - area.y) * columns;
    const std::size_t end = std::min(count_, (line_at(place.near.bottom() - area.y) + 1) * columns);

    std::vector<Node> earlier = std::exchange(node.children, {});
    for (std::size_t index = first; index < end; ++index) {
      // The binary search needs slots in rising order, which holds because this loop adds items by
      // rising index.
      const auto kept = std::ranges::lower_bound(earlier, index, {}, &Node::slot);
      if (kept != earlier.end() && kept->slot == index) {
        node.children.push_back(std::move(*kept));
      } else if (const Element item = build_(index)) {
        node.children.push_back(lay_out_item(item, index, area.width, place.measurer));
      }
    }
    place.place_children(node);
  }

private:
  // A gap is added to the width because n columns have only n - 1 gaps: 320 wide with cells of 100
  // and gaps of 10 gives 330 / 110 = 3. The result is at least 1, so callers can divide by it.
  std::size_t column_count(float width) const {
    const float fitting = (width + gap_.width) / (cell_.width + gap_.width);
    return std::isfinite(fitting) && fitting > 1 ? static_cast<std::size_t>(fitting) : 1;
  }

  std::size_t line_at(float y) const {
    return static_cast<std::size_t>(std::max(0.0f, y) / pitch_);
  }

  Node lay_out_item(const Element& item, std::size_t index, float width,
                    TextMeasurer& measurer) const {
    const Size cell{std::min(cell_.width, width), cell_.height};
    const std::size_t columns = column_count(width);
    const std::size_t line = index / columns;
    Node node = lay_out(item, cell, measurer);
    // The slot is the item's index, by which the next placing finds this node again.
    node.slot = index;
    node.bounds.x = static_cast<float>(index % columns) * (cell.width + gap_.width);
    node.bounds.y = static_cast<float>(line) * pitch_;
    return node;
  }

  std::size_t count_;
  Size cell_;
  Size gap_;
  float pitch_;
  ItemBuilder build_;
};

}  // namespace

Block lazy_column(std::size_t count, float row_height, float spacing, ItemBuilder build) {
  return lazy_grid(count, {unlimited, row_height}, 0, spacing, std::move(build));
}

Block lazy_grid(std::size_t count, Size cell, float spacing, float line_spacing,
                ItemBuilder build) {
  return Block(
      std::make_shared<LazyGrid>(count, cell, Size{spacing, line_spacing}, std::move(build)));
}

}  // namespace toolkit
