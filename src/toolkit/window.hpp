// What the run loop asks of the window, and what it hears from it.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "toolkit/keyboard.hpp"

namespace toolkit {

// Called on the GUI thread. An action on a widget applies to the next view, which may be the first
// to hold that widget; with no such widget there it does nothing.
class Window {
public:
  virtual ~Window() = default;

  virtual void focus(std::string_view input_id) = 0;
  virtual void select_all(std::string_view input_id) = 0;
  // `offset` runs from 0, the top, to 1, the bottom.
  virtual void snap_to(std::string_view scrollable_id, float offset) = 0;
  virtual void write_clipboard(std::string_view text) = 0;
  virtual std::uint64_t raw_id() const = 0;
};

// The left mouse button went up, anywhere.
struct LeftRelease {};

// A key press is reported only when no widget captured it.
using WindowEvent = std::variant<KeyPress, LeftRelease>;

}  // namespace toolkit
