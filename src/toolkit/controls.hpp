// The elements that send messages.
//
// A pointer event goes to the topmost control under the pointer and then outwards, through the
// controls around that one, until one of them takes it. Positions are the window's.
#pragma once

#include <string>

#include "toolkit/appearance.hpp"
#include "toolkit/element.hpp"
#include "toolkit/message.hpp"

namespace toolkit {

class Button : public Sized<Button> {
public:
  using Sized::Sized;

  Button& style(ButtonStyle style);
  Button& center();

  // Sent when the left button is released over it. With no message the button is disabled.
  Button& on_press(AnyMessage message);
};

Button button(Element content);

// Each message is sent at the moment of its event, and takes the event; no message takes nothing.
class MouseArea : public Sized<MouseArea> {
public:
  using Sized::Sized;

  MouseArea& on_press(AnyMessage message);
  MouseArea& on_right_press(AnyMessage message);
  MouseArea& on_right_press_at(Callback<Point> with_pointer);
  MouseArea& on_scroll(AnyMessage message);

  // Also when it is the area that moves under the pointer.
  MouseArea& on_enter(AnyMessage message);

  // Takes a left press before the content can.
  MouseArea& intercept_press(Callback<Rect> with_bounds);

  // Unless a control inside has a cursor of its own.
  MouseArea& cursor(Cursor cursor);
};

// Has the size of its content.
MouseArea mouse_area(Element content);

// Keeps the pointer from the layers under the content.
Element opaque(Element content);

class Slider : public Sized<Slider> {
public:
  using Sized::Sized;

  Slider& style(SliderStyle style);
  Slider& step(double step);
  Slider& on_release(AnyMessage message);
};

// From 0 to `maximum`. Fills the width and is 16 high.
Slider slider(double maximum, double value, Callback<double> on_change);

class TextInput : public Sized<TextInput> {
public:
  using Sized::Sized;

  TextInput& style(TextInputStyle style);
  TextInput& placeholder(std::string text);
  TextInput& password();
  TextInput& on_input(Callback<std::string> with_text);
  TextInput& on_submit(AnyMessage message);
};

// A field of one line that fills the width. Tasks focus it by its id, and it keeps the focus
// wherever it moves in the tree, until Escape or a press elsewhere.
TextInput text_input(std::string id, std::string value, TextStyle style);

// How far beyond the visible area sensors fire and lazy items are built.
inline constexpr float look_ahead = 300;

// Sends the message when the content comes within `look_ahead` of the visible area. Sensors with
// one key count as one, which fires again only after all of them have been out of that range.
Element sensor(Element content, std::string key, AnyMessage on_near);

}  // namespace toolkit
