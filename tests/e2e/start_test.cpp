// The program comes up on each platform and renderer, on a desktop with no bus, keyring or sound.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/files.hpp"
#include "base/text.hpp"
#include "e2e/fixture.hpp"
#include "e2e/places.hpp"
#include "support/waiting.hpp"

namespace e2e {
namespace {

using namespace test_support;
using testing::HasSubstr;

class Start : public ProgramTest {
protected:
  void await_sign_in_screen() { await_color(color::accent, place::around(place::get_code)); }
};

TEST_F(Start, DrawsWithEachRenderer) {
  const struct {
    const char *variable, *value;
    const char* announcement;  // in the scene graph's log
  } renderers[] = {{"QT_QUICK_BACKEND", "software", "Loading backend software"},
                   {"QSG_RHI_BACKEND", "opengl", "OpenGL VENDOR"},
                   {"QSG_RHI_BACKEND", "vulkan", "Got Vulkan instance"}};
  for (const auto& [variable, value, announcement] : renderers) {
    SCOPED_TRACE(value);
    start({{TULVO}, {{variable, value}, {"QSG_INFO", "1"}, {"QT_FORCE_STDERR_LOGGING", "1"}}});
    await({announcement});
    await_sign_in_screen();
    quit();
  }
}

// The compositor shows its one output on the display, and gives all of it to the window.
TEST_F(Start, DrawsAndTakesAClickUnderWayland) {
  const Process weston({{"weston", "--no-config", "--backend=x11-backend.so", "--use-pixman",
                         "--shell=kiosk-shell.so", "--width=1280", "--height=800", "--idle-time=0",
                         "--socket=wayland"}});
  const auto socket = std::filesystem::path(std::getenv("XDG_RUNTIME_DIR")) / "wayland";
  wait_for("the compositor", [&] { return base::contains(weston.errors(), "kiosk-shell.so"); });

  launch({{TULVO}, {{"WAYLAND_DISPLAY", socket}, {"DISPLAY", ""}, {"QT_IM_MODULE", "compose"}}});
  await_sign_in_screen();
  click(place::get_code);
  await({"GetCode"});
}

TEST(StartWithoutADisplay, SaysSoAndFails) {
  const Finished finished = execute({{TULVO}});
  EXPECT_EQ(finished.status, 1);
  EXPECT_THAT(finished.errors, HasSubstr("Error: no display"));
}

}  // namespace
}  // namespace e2e
