/*
 * Starts the program, sends it input through xdotool and waits for the effects. Each action first
 * notes how long the trace is, and `await` searches from there, so messages from before the action
 * do not count. All waits go through `await_that`, which also watches for the program's end.
 */
#include "e2e/fixture.hpp"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include <fmt/core.h>

#include "support/waiting.hpp"

namespace e2e {

using std::to_string;

void ProgramTest::launch(test_support::Command command) {
  if (traced) command.environment["TULVO_TRACE"] = "1";
  program.emplace(command);
  // A new process has an empty trace, so an offset from the last one would hide its first
  // messages.
  trace_before_action_ = 0;
}

void ProgramTest::start(test_support::Command command) {
  launch(std::move(command));
  // The condition has an effect: the call that finds the window also gives it the keyboard.
  await_that("the window", [this] { return display.focus(TULVO_APP_ID); });
}

void ProgramTest::quit() {
  display.close_window();
  EXPECT_EQ(program->wait(), 0);
}

void ProgramTest::click(Point at) {
  act({"xdotool", "mousemove", to_string(at.x), to_string(at.y), "click", "1"});
}

void ProgramTest::right_click(Point at) {
  act({"xdotool", "mousemove", to_string(at.x), to_string(at.y), "click", "3"});
}

void ProgramTest::drag(Point from, Point to) {
  act({"xdotool", "mousemove", to_string(from.x), to_string(from.y), "mousedown", "1",  //
       "mousemove", to_string(to.x), to_string(to.y), "mouseup", "1"});
}

void ProgramTest::press(std::initializer_list<const char*> keys) {
  std::vector<std::string> words{"xdotool", "key"};
  words.insert(words.end(), keys.begin(), keys.end());
  act(std::move(words));
}

void ProgramTest::submit(const std::string& text) {
  act({"xdotool", "type", text});
  // This is a second action, so a following `await` sees only what came after Return was sent.
  press({"Return"});
}

void ProgramTest::act(std::vector<std::string> words) {
  // Noted before the command runs, as the program may react before xdotool has returned. With 500
  // bytes of trace, the search starts at byte 500.
  trace_before_action_ = program->errors().size();
  test_support::output_of(std::move(words));
}

void ProgramTest::await(std::initializer_list<std::string_view> messages) {
  for (const std::string_view message : messages) {
    await_that(message, [&] {
      // Every message is sought from the same place, so their order does not matter, and waiting
      // for the same text again without an action returns at once.
      return program->errors().find(message, trace_before_action_) != std::string::npos;
    });
  }
}

void ProgramTest::await_color(Color color, Area area) {
  await_that(fmt::format("#{:06X} at {}, {}", color, area.corner.x, area.corner.y),
             [&] { return display.find(color, area).has_value(); });
}

void ProgramTest::await_that(std::string_view what, const std::function<bool()>& condition) {
  test_support::wait_for(what, [&] {
    // Looked at before the condition, so a dead program ends the wait at once with its status.
    if (const auto status = program->status()) {
      throw std::runtime_error(fmt::format("the program ended with {} before {}", *status, what));
    }
    return condition();
  });
}

void ProgramTest::TearDown() {
  if (HasFailure() && program) {
    const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("{}.{}.png", test.test_suite_name(), test.name());
    // Names of parameterized tests contain slashes, which would be taken for folders.
    std::ranges::replace(name, '/', '-');
    const auto picture = std::filesystem::path(BUILD_FOLDER) / "tests/e2e" / name;
    Display::save_picture(picture);
    std::cout << "Standard error:\n" << program->errors() << "Screenshot: " << picture << '\n';
  }
  // Comes last, because the picture and the trace above need the process.
  program.reset();
}

}  // namespace e2e
