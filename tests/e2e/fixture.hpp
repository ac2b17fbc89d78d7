// The fixture of a test that starts the real program on a display and works it from outside.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/display.hpp"
#include "support/process.hpp"

namespace e2e {

// The program runs with TULVO_TRACE, and it lays out the view of a message before it takes more
// input. So once a message is in the trace, the screen that follows from it is ready for a click,
// however slow the machine. Every wait throws when it gives up or when the program dies.
class ProgramTest : public testing::Test {
protected:
  void launch(test_support::Command command = {{TULVO}});
  // Launches, waits for the window and gives it the keyboard.
  void start(test_support::Command command = {{TULVO}});
  // Closes the window, and expects a clean exit.
  void quit();

  void click(Point at);
  void right_click(Point at);
  void drag(Point from, Point to);
  // Key names of xdotool.
  void press(std::initializer_list<const char*> keys);
  // Types the text and presses Return.
  void submit(const std::string& text);
  // Runs a command that does something to the program. Actions on the display arrive in order.
  void act(std::vector<std::string> words);

  // Until each text has appeared on standard error since the last launch or action.
  void await(std::initializer_list<std::string_view> messages);
  void await_color(Color color, Area area);
  void await_that(std::string_view what, const std::function<bool()>& condition);

  // After a failure it prints the standard error, and keeps a screenshot in the build folder.
  void TearDown() override;

  Display display;
  std::optional<test_support::Process> program;
  bool traced = true;  // `await` needs the trace, and a measurement must do without it

private:
  std::size_t trace_before_action_ = 0;
};

}  // namespace e2e
