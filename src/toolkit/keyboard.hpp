// A key press, as the keyboard layout reads it and as the key lies on the keyboard.
#pragma once

#include <string>
#include <variant>

namespace toolkit {

enum class NamedKey { Space, Enter, Escape, ArrowUp, ArrowDown, ArrowLeft, ArrowRight, Other };

struct Unidentified {};

// The text is what the key types in the current layout, whether or not Ctrl is held.
using Key = std::variant<Unidentified, NamedKey, std::string>;

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool logo = false;

  bool operator==(const Modifiers&) const = default;
};

struct KeyPress {
  Key key;
  // The W3C name of the physical key ("KeyL", "Digit1", "Slash"); empty when unidentified.
  std::string code;
  Modifiers modifiers;
  bool repeat = false;
};

}  // namespace toolkit
