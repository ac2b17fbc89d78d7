// The row that breaks into lines.
#include <algorithm>

#include "toolkit/layout.hpp"
#include "toolkit/widget.hpp"

namespace toolkit {
namespace {

class WrappingRow : public Widget {
public:
  WrappingRow(Elements children, float spacing, float line_spacing)
      : elements_(std::move(children)), spacing_(spacing), line_spacing_(line_spacing) {}

  Size arrange(std::vector<Node>& children, const Room& room,
               TextMeasurer& measurer) const override {
    Size whole;
    Point next;
    for (std::size_t slot = 0; slot < elements_.size(); ++slot) {
      if (!elements_[slot]) continue;
      Node& child =
          children.emplace_back(lay_out(elements_[slot], {room.size.width, unlimited}, measurer));
      // A child at the start of a line stays there even if it is too wide, or it would leave an
      // empty line above. In a room of 100 with a spacing of 10, children of 60 and 50 break,
      // because 70 + 50 is over 100.
      if (next.x > 0 && next.x + child.bounds.width > room.size.width) {
        // The height so far reaches the bottom of the tallest child, so the new line clears all
        // those above.
        next = {0, whole.height + line_spacing_};
      }
      child.slot = slot;
      child.bounds = child.bounds.moved(next);
      next.x = child.bounds.right() + spacing_;
      // Measures to the child's edge, leaving out the spacing after it.
      whole = {std::max(whole.width, child.bounds.right()),
               std::max(whole.height, child.bounds.bottom())};
    }
    return whole;
  }

private:
  Elements elements_;
  float spacing_;
  float line_spacing_;
};

}  // namespace

Block wrapping_row(Elements children, float spacing, float line_spacing) {
  return Block(std::make_shared<WrappingRow>(std::move(children), spacing, line_spacing));
}

}  // namespace toolkit
