// The gallery program under an X server, driven from outside.
#include <gmock/gmock.h>

#include "base/text.hpp"
#include "support/daemons.hpp"
#include "support/process.hpp"
#include "support/waiting.hpp"

namespace {

using namespace test_support;
using Environment = std::map<std::string, std::string>;
using testing::HasSubstr;
using testing::Not;

// Runs the gallery as a process of its own and plays the user with xdotool. Answers come back as
// printed lines, through says(), and as pixels, through shows(). Both poll, because input and
// drawing take their time.
class Gallery {
public:
  explicit Gallery(Environment environment = {}) : process_({{GALLERY}, std::move(environment)}) {
    // The search prints nothing until the window is visible, so it is repeated. Keys go to the
    // focused window, hence the focus before any test types.
    wait_for("the window", [this] {
      window_ =
          base::trim(execute({{"xdotool", "search", "--onlyvisible", "--name", "Gallery"}}).output);
      return !window_.empty();
    });
    xdotool({"windowfocus", "--sync", window_});
  }

  static void xdotool(std::vector<std::string> words) {
    words.insert(words.begin(), "xdotool");
    output_of(std::move(words));
  }

  // Button 1 is the left one, 3 the right one, and 5 one notch of the wheel downwards.
  static void click(int x, int y, const char* button = "1") {
    xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", button});
  }

  // Whether it prints that line, after the last one that was waited for.
  bool says(const std::string& line) {
    return wait_until([&] {
      // The newline put in front lets the very first line match like the others, and the two
      // around the line keep it from matching part of a longer one. The next search starts just
      // past the newline before this match, so with "a" printed twice the first call finds 0 and
      // the second 2. Lines that were passed over can't be found later, so calls must follow the
      // order of printing.
      const std::size_t at = ('\n' + process_.output()).find('\n' + line + '\n', heard_);
      if (at != std::string::npos) heard_ = at + 1;
      return at != std::string::npos;
    });
  }

  bool shows(int x, int y, const std::string& hex) const {
    // Cuts out a single pixel, which import then writes as text with its colour in capital hex
    // digits.
    const std::string pixel = "1x1+" + std::to_string(x) + "+" + std::to_string(y);
    return wait_until([&] {
      return base::contains(output_of({"import", "-silent", "-window", window_, "-crop", pixel,
                                       "-depth", "8", "txt:-"}),
                            hex);
    });
  }

  std::string title() const { return output_of({"xdotool", "getwindowname", window_}); }
  const Process& process() const { return process_; }

private:
  Process process_;
  std::string window_;
  std::size_t heard_ = 0;
};

// Tries an environment that names no display and one that names displays nobody serves. The exit
// status 1 comes from main's own error path, which a crash would not reach.
TEST(Window, WithoutADisplayRunFailsInsteadOfAborting) {
  for (const Environment& environment :
       {Environment{}, Environment{{"DISPLAY", ":4321"}, {"WAYLAND_DISPLAY", "none"}}}) {
    const Finished finished = execute({{GALLERY}, environment});
    EXPECT_EQ(finished.status, 1);
    EXPECT_THAT(finished.errors, HasSubstr("Error: "));
  }
}

// The last two cases point the driver lookup at a path that doesn't exist, and the same pixel must
// still be drawn.
TEST(Window, EveryRendererDrawsAndOneWithoutADriverFallsBack) {
  const Environment cases[] = {
      {{"QSG_RHI_BACKEND", "opengl"}},
      {{"QSG_RHI_BACKEND", "vulkan"}},
      {{"QSG_RHI_BACKEND", "vulkan"}, {"VK_ICD_FILENAMES", "/none"}},
      {{"QSG_RHI_BACKEND", "opengl"}, {"LIBGL_DRIVERS_PATH", "/none"}},
  };
  for (const Environment& environment : cases) {
    // Stands before the gallery, so that each case has a fresh server that outlives its window.
    const XServer server;
    const Gallery gallery(environment);
    EXPECT_TRUE(gallery.shows(232, 400, "#3A3546")) << gallery.process().errors();
  }
}

// All positions are in the server's pixels, 1.5 to each unit of the page, so 900,850 is about
// 600,567 there. A release prints its verb, a space and an empty detail, hence "release ".
TEST(Window, ThePointerReachesControlsAtAFractionalScale) {
  const XServer server(1920, 1200);
  Gallery gallery(Environment{{"QT_SCALE_FACTOR", "1.5"}});
  Gallery::click(900, 850);
  EXPECT_TRUE(gallery.says("play 1") && gallery.says("release "));
  EXPECT_TRUE(gallery.shows(1000, 850, "#2D2937")) << "hovered";

  // One notch of the wheel moves the list under a still pointer, so the right click on the very
  // spot that played 1 opens the menu of 2.
  Gallery::click(900, 850, "5");
  Gallery::click(900, 850, "3");
  EXPECT_TRUE(gallery.says("menu 2"));

  // The drag ends far above the slider and must still reach its full value.
  Gallery::xdotool(
      {"mousemove", "100", "1164", "mousedown", "1", "mousemove", "1500", "10", "mouseup", "1"});
  EXPECT_TRUE(gallery.says("volume 0.250000") && gallery.says("volume 1.000000"));
}

TEST(Window, KeysGoToTheFocusedInputOrElseToTheProgram) {
  const XServer server;
  Gallery gallery;
  // Nothing has the focus yet, so even plain characters go to the program.
  Gallery::xdotool({"key", "ctrl+l", "slash"});
  EXPECT_TRUE(gallery.says("key ctrl+l KeyL") && gallery.says("key / Slash"));

  Gallery::click(268, 33);  // On the field's padding.
  Gallery::xdotool({"type", "one two"});
  // The field uses ctrl+Right to move its cursor, and has no use for ctrl+p, which goes on to the
  // program. Since ctrl+p was sent last, its line also shows that a line for "right" would have
  // been printed by now.
  Gallery::xdotool({"key", "ctrl+Right", "Return", "ctrl+p"});
  EXPECT_TRUE(gallery.says("submit one two") && gallery.says("key ctrl+p KeyP"));
  EXPECT_THAT(gallery.process().output(), Not(HasSubstr("right")));
  EXPECT_EQ(gallery.title(), "Gallery one two\n");

  // The double click selects the first word, so x replaces "one" and ctrl+z brings it back. After
  // Escape the field no longer has the focus, so q reaches the program.
  Gallery::xdotool({"mousemove", "285", "33", "click", "--repeat", "2", "--delay", "0", "1"});
  Gallery::xdotool({"key", "x", "ctrl+z", "Escape", "q"});
  EXPECT_TRUE(gallery.says("typed x two") && gallery.says("typed one two"));
  EXPECT_TRUE(gallery.says("key escape ") && gallery.says("key q KeyQ"));
}

TEST(Window, TasksFocusSelectAndCopyAndOverlaysCoverTheEditor) {
  const XServer server;
  Gallery gallery;
  // This click must give the field the focus through a task, or the letters typed next would not
  // reach it and the copy would not hold them.
  Gallery::click(60, 73);
  Gallery::xdotool({"type", std::string(30, 'w')});
  Gallery::click(60, 113);
  EXPECT_TRUE(gallery.says("copy "));
  EXPECT_EQ(output_of({"xclip", "-out", "-selection", "clipboard"}), std::string(30, 'w'));

  Gallery::click(60, 33);
  // The first pixel lies in the selected text, and thirty wide letters make the selection reach
  // that far. The second lies where the popover covers the field, and has the colour named raised.
  EXPECT_TRUE(gallery.shows(300, 26, "#6B5232")) << "the selection";
  EXPECT_TRUE(gallery.shows(450, 26, "#2D2937")) << "the popover";
  // A single key replaces all the text, which shows that the whole of it was selected and that the
  // field still has the focus under the popover.
  Gallery::xdotool({"key", "z"});
  EXPECT_TRUE(gallery.says("typed z"));
}

}  // namespace
