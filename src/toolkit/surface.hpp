// The inside of a window, without the window: it lays an element tree out, turns input into
// messages, and keeps what outlives a tree (offsets, focus, hover).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/display_list.hpp"
#include "toolkit/widget.hpp"

namespace toolkit {

class Surface {
public:
  explicit Surface(TextMeasurer& measurer) : measurer_(measurer) {}

  void show(Element root, Size size);

  // Whether the display list has to be drawn again.
  bool changed() const { return stale_ || changed_; }
  const DisplayList& display_list();
  Cursor cursor();

  // The messages sent since the last call.
  std::vector<AnyMessage> take_messages();

  // No position when the pointer has left the window.
  void move_pointer(std::optional<Point> position);
  void press(MouseButton button);
  void release(MouseButton button);
  void scroll(float distance);

  // The id of the text input that has the focus, or an empty text.
  const std::string& focused();
  void focus(std::string id);
  // Whether the left button went down on the focused input and is still held.
  bool selecting() const;
  void edit(std::string text);
  void submit();

  // Scrolls to a share of the whole way, from 0 to 1.
  void snap(std::string_view id, float share);

private:
  void settle();
  void place();
  bool update_hover();
  std::vector<const Region*> regions_under_pointer() const;
  const Region* find_region(Identity identity) const;
  Reply send(const Region& region, const Event& event);
  bool offer(const std::vector<const Region*>& regions, const Event& event);
  void let_go();
  void send_to_focus(const Event& event);

  TextMeasurer& measurer_;
  Node root_;
  Size size_;
  Memory memory_;
  Frame frame_;
  std::optional<Point> pointer_;
  std::optional<Region> held_;
  std::vector<AnyMessage> messages_;
  bool stale_ = false;    // The frame has to be placed again.
  bool changed_ = false;  // Nobody has seen the frame's display list yet.
};

}  // namespace toolkit
