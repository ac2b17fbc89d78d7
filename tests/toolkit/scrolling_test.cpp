// Scrollables, and the lazy lists and sensors inside them.
#include <set>

#include <gtest/gtest.h>

#include "scene.hpp"

namespace toolkit::scene {
namespace {

// Scrolls, drags and clicks small views on a test screen and reads back the visible texts or the
// messages sent. numbers() stacks rows 10 high that say their index, and top() reads the first
// visible one, so an offset of 30 shows as "3" in this window of ten rows. Calling show() again
// swaps the view on the same screen, which is how the tests see what a scrollable remembers
// between views.
constexpr Size window{200, 100};

Element number(std::size_t index) {
  return key(std::to_string(index));
}

Scrollable numbers(std::size_t count) {
  return scrollable(lazy_column(count, 10, 0, number));
}

std::string top(Screen& screen) {
  return screen.texts().at(0);
}

TEST(Scrollable, StopsAtItsEndsAndFollowsShrinkingContent) {
  Screen screen(numbers(100), window);
  screen.scroll({1, 1}, -500);
  // Had the 500 beyond the start been remembered, these 30 would still leave row 0 on top.
  screen.scroll({1, 1}, 30);
  EXPECT_EQ(top(screen), "3");
  // A hundred rows are 1000 high, so the offset stops at 900; twenty rows leave 100.
  screen.scroll({1, 1}, 1e6f);
  EXPECT_EQ(top(screen), "90");
  screen.show(numbers(20));
  EXPECT_EQ(top(screen), "10");
  screen.show(numbers(0));
  EXPECT_EQ(screen.texts(), Said{});
}

TEST(Scrollable, WithAnIdKeepsItsOffsetUntilItShowsSomethingElse) {
  const auto page = [](std::string route) { return numbers(100).id("page").showing(route); };
  Screen screen(page("home"), window);
  screen.scroll({1, 1}, 200);
  screen.show(row({space().width(5), stack({page("home"), space()})}));
  EXPECT_EQ(top(screen), "20");
  screen.show(label("now playing"));
  screen.texts();
  screen.show(page("home"));
  EXPECT_EQ(top(screen), "20");
  screen.show(page("album"));
  EXPECT_EQ(top(screen), "0");
}

TEST(Scrollable, WithoutAnIdStartsAfreshWhenItComesBack) {
  Screen screen(numbers(100), window);
  screen.scroll({1, 1}, 200);
  screen.show(space());
  screen.texts();
  screen.show(numbers(100));
  EXPECT_EQ(top(screen), "0");
}

TEST(Scrollable, SnapsInTheNextViewOnly) {
  Screen screen(space(), window);
  screen.surface().snap("lyrics", 0.5f);
  screen.show(numbers(110).id("lyrics").showing("song"));
  EXPECT_EQ(top(screen), "50");

  screen.show(space());
  screen.surface().snap("lyrics", 1);
  // The snap is spent on this view, which has no "lyrics". The list then comes back at 500 of its
  // 1000 of travel, row 50, where a late snap would give row 100.
  screen.texts();
  screen.show(numbers(110).id("lyrics").showing("song"));
  EXPECT_EQ(top(screen), "50");
}

TEST(Scrollable, ItsBarIsDraggedAndHidesTheContentUnderIt) {
  const auto wide = [](std::size_t index) { return key(std::to_string(index)).width(fill); };
  Screen screen(scrollable(lazy_column(20, 10, 0, wide)), window);
  // The content is twice the window, so the thumb is 50 long with 50 to travel: 25 down scrolls by
  // 50, even after the pointer leaves the bar.
  EXPECT_EQ(screen.drag({195, 10}, {20, 35}), Said{});
  EXPECT_EQ(top(screen), "5");
  EXPECT_EQ(screen.click(Point{195, 99}), Said{});
  EXPECT_EQ(top(screen), "10");

  screen.show(scrollable(lazy_column(5, 10, 0, wide)));
  EXPECT_EQ(screen.click(Point{195, 5}), Said{"0"});
}

TEST(LazyList, BuildsOnlyRowsNearTheViewportAndEachOnce) {
  std::multiset<std::size_t> built;
  const auto build = [&built](std::size_t index) {
    built.insert(index);
    return number(index);
  };
  Screen screen(scrollable(column({label("header").height(500),
                                   lazy_column(1'000'000, 48, 2, build), label("footer")})),
                window);
  screen.texts();
  EXPECT_TRUE(built.empty());

  // Rows repeat every 48 + 2, so this puts row 5000 at the top and row 5001 at 50.
  screen.scroll({1, 1}, 500 + 5000 * 50);
  EXPECT_EQ(screen.click(Point{1, 51}), Said{"5001"});
  screen.scroll({1, 1}, 50);
  EXPECT_EQ(screen.texts(), (Said{"5001", "5002"}));
  EXPECT_LT(built.size(), 20u);
  EXPECT_EQ(built.count(5001), 1u);
}

TEST(LazyList, AGridLiesAsAWrappingRowWould) {
  const auto cell = [](std::size_t index) {
    return container(label(std::to_string(index))).width(60).height(20);
  };
  // Two cells need 60 + 10 + 60 = 130 and three need 200, so these widths give one, one, two and
  // three columns. "end" checks the total height.
  for (const float width : {30.0f, 129.0f, 130.0f, 200.0f}) {
    Elements cells;
    for (std::size_t index = 0; index < 7; ++index) cells.push_back(cell(index));
    Screen eager(column({wrapping_row(cells, 10, 4), label("end")}), {width, 500});
    Screen lazy(column({lazy_grid(7, {60, 20}, 10, 4, cell), label("end")}), {width, 500});
    for (const char* name : {"1", "6", "end"}) {
      EXPECT_EQ(lazy.text(name).bounds, eager.text(name).bounds) << name << " in " << width;
    }
  }
}

TEST(Sensor, FiresOncePerKeyEachTimeItComesNear) {
  const auto view = [] {
    const auto cover = [](std::string key) { return sensor(space().size(10), key, Say{key}); };
    return scrollable(column({cover("a"), cover("a"), space().height(400),
                              container(cover("b")).clip(), space().height(2000)}));
  };
  Screen screen(view(), window);
  EXPECT_EQ(screen.messages(), Said{"a"});
  screen.show(view());
  EXPECT_EQ(screen.scroll({1, 1}, 20), Said{});
  // At offset 20 the window ends at 120 and "b" starts at 420, 300 away; one more step brings it
  // near. Back at 0 it is 320 away, so only "a" fires again.
  EXPECT_EQ(screen.scroll({1, 1}, 1), Said{"b"});
  EXPECT_EQ(screen.scroll({1, 1}, 1500), Said{});
  EXPECT_EQ(screen.scroll({1, 1}, -1521), Said{"a"});
}

}  // namespace
}  // namespace toolkit::scene
