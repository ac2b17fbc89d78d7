// A small program that shows every kind of element on a page shaped like Tulvo's. The window tests
// drive it, the benchmark times it, and `toolkit_gallery` opens it to be looked at.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "toolkit/elements.hpp"
#include "toolkit/quick/run.hpp"

namespace gallery {

struct Message {
  std::string verb;
  std::string detail;
};

inline Message to_message(Message message) {
  return message;
}

struct State {
  std::size_t rows = 10'000;
  std::vector<toolkit::Image> covers;
  std::string query;
  double volume = 0.5;
  float phase = 0;
  bool popover = false;
};

inline constexpr toolkit::Color background = toolkit::rgb(0x1C1A22);
inline constexpr toolkit::Color surface = toolkit::rgb(0x23202B);
inline constexpr toolkit::Color raised = toolkit::rgb(0x2D2937);

toolkit::quick::WindowSettings window_settings();
toolkit::quick::Presentation<State> presentation();
toolkit::Task<Message> update(State& state, const Message& message);

}  // namespace gallery
