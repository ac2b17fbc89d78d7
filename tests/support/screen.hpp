// A window without a display, for testing views: it lays a tree out, says what it shows and where,
// and returns the messages that input sends. Every character is half as wide as its font is large.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/display_list.hpp"
#include "toolkit/surface.hpp"

namespace test_support {

struct ShownText {
  std::string text;  // Whole, even when elided.
  toolkit::Rect bounds;
  toolkit::TextStyle style;
  toolkit::Color color;
  bool cut = false;  // Elided, or partly clipped.
};

struct ShownIcon {
  toolkit::Rect bounds;
  toolkit::Color color;
};

// Only what is at least partly visible counts as shown, also when it lies under another layer.
// Lists are in drawing order.
class ScreenContent {
public:
  explicit ScreenContent(toolkit::Element root, toolkit::Size size = {1280, 800});

  // The next view of the same window: offsets, focus and the pointer stay.
  void show(toolkit::Element root);
  void show(toolkit::Element root, toolkit::Size size);

  std::vector<std::string> texts();
  std::vector<ShownText> shown_texts();
  std::vector<ShownIcon> icons(std::string_view svg);
  bool shows(std::string_view text);

  // These throw, listing what is shown, when there is no such thing.
  ShownText text(std::string_view text, std::size_t occurrence = 0);
  ShownIcon icon(std::string_view svg, std::size_t occurrence = 0);

  // The topmost box drawn at the point.
  std::optional<toolkit::shape::Box> box_at(toolkit::Point point);

  // For the rest: focus, snap, cursor, display_list, single presses and releases.
  toolkit::Surface& surface() { return surface_; }

private:
  toolkit::Size size_;
  toolkit::Surface surface_;
};

// Each action returns the messages sent since the last one, those of sensors included: call
// `messages()` first to be rid of these.
template <class Message>
class Screen : public ScreenContent {
public:
  using Messages = std::vector<Message>;
  using ScreenContent::ScreenContent;

  Messages messages() {
    Messages sent;
    for (const auto& message : surface().take_messages())
      sent.push_back(message.template as<Message>());
    return sent;
  }

  Messages hover(toolkit::Point at) {
    surface().move_pointer(at);
    return messages();
  }

  Messages click(toolkit::Point at) { return drag(at, at); }
  Messages click(std::string_view label) { return click(text(label).bounds.center()); }

  Messages right_click(toolkit::Point at) { return drag(at, at, toolkit::MouseButton::Right); }
  Messages right_click(std::string_view label) { return right_click(text(label).bounds.center()); }

  Messages drag(toolkit::Point from, toolkit::Point to,
                toolkit::MouseButton button = toolkit::MouseButton::Left) {
    surface().move_pointer(from);
    surface().press(button);
    if (to != from) surface().move_pointer(to);
    surface().release(button);
    return messages();
  }

  // A positive distance goes down the content.
  Messages scroll(toolkit::Point at, float distance) {
    surface().move_pointer(at);
    surface().scroll(distance);
    return messages();
  }

  // Replaces the text of the input that has the focus.
  Messages type(std::string text) {
    surface().edit(std::move(text));
    return messages();
  }

  Messages press_enter() {
    surface().submit();
    return messages();
  }
};

}  // namespace test_support
