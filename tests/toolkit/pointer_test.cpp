// Which control gets the pointer, and what it sends.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "scene.hpp"

namespace toolkit::scene {
namespace {

constexpr Color red = rgb(0xFF0000);
constexpr Color green = rgb(0x00FF00);
constexpr Color blue = rgb(0x0000FF);

// With a width of 100 for the range 0 to 1, ten units of pointer travel make one step: x = 33 is
// 0.33 and is sent as "0.3".
Slider volume(double value) {
  return slider(1, value, [](double to) { return Say{fmt::format("{:.1f}", to)}; })
      .step(0.1)
      .on_release(Say{"done"})
      .width(100);
}

// The id "search" is what carries the focus from one view to the next and what focus() is called
// with. The messages tell typing from submitting.
TextInput search(std::string value) {
  return text_input("search", std::move(value), plain)
      .placeholder("Find")
      .on_input([](std::string text) { return Say{"typed " + text}; })
      .on_submit(Say{"submit"});
}

// Each key is 5 wide, so "a" covers 0 to 5 and "b" starts at 5. A drag from 2 to 7 presses one and
// releases over the other, and neither sends. A button without a message, like "off", sends
// nothing.
TEST(Button, SendsOnlyWhenReleasedOverItself) {
  Screen screen(row({key("a"), key("b"), button(label("off"))}));
  EXPECT_EQ(screen.click("a"), Said{"a"});
  EXPECT_EQ(screen.drag({2, 2}, {7, 2}), Said{});
  EXPECT_EQ(screen.click(Point{5, 0}), Said{"b"}) << "a right edge is outside, a left one inside";
  EXPECT_EQ(screen.right_click("a"), Said{});
  EXPECT_EQ(screen.click("off"), Said{});
}

TEST(Button, ColoursItsContentByStatusAcrossViews) {
  const auto view = [](AnyMessage message) {
    // The four colours stand for a button at rest, hovered, pressed and without a message, in that
    // order.
    return button(label("a"))
        .style({{.text_color = white},
                {.text_color = red},
                {.text_color = green},
                {.text_color = blue}})
        .on_press(std::move(message));
  };
  Screen screen(view(Say{"old"}));
  EXPECT_EQ(screen.text("a").color, white);
  EXPECT_EQ(screen.hover({1, 1}), Said{});
  EXPECT_EQ(screen.text("a").color, red);
  EXPECT_EQ(screen.surface().cursor(), Cursor::Hand);

  screen.surface().press(MouseButton::Left);
  // The view is replaced in mid-press and the button moves into a stack. The press must carry over
  // to the new button, and the release must send the new message, not the one that was there when
  // the press began.
  screen.show(stack({view(Say{"new"}), label("toast")}));
  EXPECT_EQ(screen.text("a").color, green);
  screen.surface().release(MouseButton::Left);
  EXPECT_EQ(screen.messages(), Said{"new"});

  screen.surface().move_pointer(std::nullopt);
  EXPECT_EQ(screen.text("a").color, white);
  // An empty optional counts as no message, so the button turns to its last style.
  screen.show(view(std::optional<Say>()));
  EXPECT_EQ(screen.text("a").color, blue);
}

TEST(Pointer, MovingWithinAControlRedrawsNothing) {
  Screen screen(key("wide"));
  screen.hover({1, 1});
  // Comes between the two moves because entering the button may change its look. Only the second
  // move, from 1 to 9 within a width of 20, is judged.
  screen.texts();
  screen.hover({9, 1});
  EXPECT_FALSE(screen.surface().changed());
}

// After scrolling by 300 the track is at y = 50, and its parts start at 0, 25, 45, 60 and 80. So
// "more" reports 60,50, and a right press in the middle of "like" lands at 35,55. A control that
// has no use for a press leaves it to the one around it: "off" has no message, so the track plays,
// and "like" ignores the right button, so the track's menu opens.
TEST(Pointer, TheInnermostControlThatWantsAPressTakesIt) {
  const Element menu = mouse_area(key("more")).intercept_press([](Rect bounds) {
    return Say{fmt::format("below {},{}", bounds.x, bounds.y)};
  });
  const Element art = mouse_area(label("art")).on_right_press(Say{"art"});
  const Element track =
      mouse_area(button(row({label("title"), key("like"), button(label("off")), menu, art}))
                     .on_press(Say{"play"}))
          .on_right_press_at([](Point at) { return Say{fmt::format("at {},{}", at.x, at.y)}; });
  Screen screen(scrollable(column({space().height(350), track, space().height(900)})));
  screen.scroll({0, 0}, 300);

  EXPECT_EQ(screen.click("title"), Said{"play"});
  EXPECT_EQ(screen.click("like"), Said{"like"});
  EXPECT_EQ(screen.click("off"), Said{"play"});
  EXPECT_EQ(screen.click("more"), Said{"below 60,50"});
  EXPECT_EQ(screen.right_click("like"), Said{"at 35,55"});
  EXPECT_EQ(screen.right_click("art"), Said{"art"}) << "taken inside, so no menu";
}

// The toast's container fills the screen but has no controls, so presses go through it to the
// page. The opaque card takes presses, the cursor and the wheel over its 100 by 100, even where it
// has no control of its own.
TEST(Pointer, LayersBlockOnlyWhereTheyHaveControls) {
  const Element page = scrollable(key("page").width(fill).height(2000));
  const Element card = opaque(column({label("title"), key("ok")}).size(100));
  Screen screen(stack({page, container(label("toast")).size(fill), card}));
  EXPECT_EQ(screen.click(Point{500, 5}), Said{"page"});
  EXPECT_EQ(screen.click("ok"), Said{"ok"});
  EXPECT_EQ(screen.click("title"), Said{});
  EXPECT_EQ(screen.surface().cursor(), Cursor::Arrow);
  screen.scroll({50, 50}, 100);
  EXPECT_TRUE(screen.shows("page"));

  const Element backdrop = mouse_area(space().size(fill))
                               .on_press(Say{"left"})
                               .on_right_press(Say{"right"})
                               .on_scroll(Say{"wheel"});
  // The backdrop listens for the wheel too, so the page beneath it stays where it is.
  screen.show(stack({page, backdrop, card}));
  EXPECT_EQ(screen.click(Point{500, 5}), Said{"left"});
  EXPECT_EQ(screen.right_click(Point{500, 5}), Said{"right"});
  EXPECT_EQ(screen.scroll({500, 5}, 100), Said{"wheel"});
  EXPECT_TRUE(screen.shows("page"));
}

// Rows are 10 high, so y = 1 is row 0 and y = 25 is row 2. The drag jumps over row 1, which
// reports nothing. A new view with the pointer still in row 2 must not report it again. Scrolling
// by 100 under a still pointer brings (26 + 100) / 10, row 12, beneath it.
TEST(Pointer, RowsReportBeingEnteredDuringADragAndWhileScrolling) {
  const auto view = [] {
    return scrollable(lazy_column(500, 10, 0, [](std::size_t index) {
      return mouse_area(mouse_area(label("grip")).on_press(Say{"start"}).cursor(Cursor::Grab))
          .on_enter(Say{std::to_string(index)})
          .cursor(Cursor::Grabbing)
          .width(fill);
    }));
  };
  Screen screen(view());
  EXPECT_EQ(screen.drag({1, 1}, {1, 25}), (Said{"0", "start", "2"}));
  // The grip is 20 wide. At x = 1 its own cursor wins over the row's, and at x = 90 the row's
  // shows.
  EXPECT_EQ(screen.surface().cursor(), Cursor::Grab);
  screen.show(view());
  EXPECT_EQ(screen.hover({90, 26}), Said{});
  EXPECT_EQ(screen.surface().cursor(), Cursor::Grabbing);
  EXPECT_EQ(screen.scroll({90, 26}, 100), Said{"12"});
}

// A drag goes on wherever the pointer is: 900 is held to "1.0" and -40 to "0.0". The move from 10
// to 12 is sent although both round to "0.1", and each drag ends with one "done". Moving without a
// press sends nothing.
TEST(Slider, FollowsThePointerInStepsBeyondItsEnds) {
  Screen screen(column({volume(0.5), key("below")}));
  EXPECT_EQ(screen.drag({33, 8}, {900, 700}), (Said{"0.3", "1.0", "done"}));
  EXPECT_EQ(screen.drag({51, 8}, {-40, 8}), (Said{"0.5", "0.0", "done"}));
  EXPECT_EQ(screen.drag({10, 8}, {12, 20}), (Said{"0.1", "0.1", "done"}));
  EXPECT_EQ(screen.hover({70, 8}), Said{});
}

// Whoever waits for "done" would wait forever if a slider removed in mid-drag kept quiet, so its
// removal ends the drag. The release that follows finds nothing to finish.
TEST(Slider, FinishesItsDragWhenItLeavesTheTree) {
  Screen screen(volume(0));
  screen.hover({20, 8});
  screen.surface().press(MouseButton::Left);
  screen.show(space());
  EXPECT_EQ(screen.messages(), (Said{"0.2", "done"}));
  screen.surface().release(MouseButton::Left);
  EXPECT_EQ(screen.hover({50, 8}), Said{});
}

TEST(TextInput, KeepsTheFocusUntilAPressElsewhereOrItsRemoval) {
  Screen screen(column({search(""), key("other")}));
  EXPECT_EQ(screen.type("a"), Said{});
  screen.click("Find");
  EXPECT_EQ(screen.type("a"), Said{"typed a"});

  // The input now sits deeper and after the button, so the focus can only be kept by its id and
  // not by its place. Its value "a" takes the place of the placeholder.
  screen.show(stack({column({key("other"), row({search("a")})}), space()}));
  EXPECT_FALSE(screen.shows("Find"));
  EXPECT_EQ(screen.press_enter(), Said{"submit"});
  EXPECT_EQ(screen.click("other"), Said{"other"});
  EXPECT_EQ(screen.press_enter(), Said{});

  screen.surface().focus("search");
  EXPECT_EQ(screen.surface().focused(), "search");
  screen.show(space());
  EXPECT_EQ(screen.surface().focused(), "");
}

// Five letters that take ten bytes in UTF-8 must give five dots, so characters are counted and not
// bytes. The focused input is checked too, since it may be drawn in another way.
TEST(TextInput, NeverShowsAPassword) {
  Screen screen(search("тайна").password());
  EXPECT_EQ(screen.texts(), Said{"•••••"});
  screen.surface().focus("search");
  EXPECT_EQ(screen.texts(), Said{"•••••"});
}

}  // namespace
}  // namespace toolkit::scene
