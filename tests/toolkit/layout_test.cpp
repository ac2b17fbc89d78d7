// Where elements end up.
#include <gtest/gtest.h>

#include "scene.hpp"

namespace toolkit::scene {
namespace {

// Characters here measure 5 by 10, so this title wants 500 of width, more than the 300 that the
// screens below have.
const std::string long_title(100, 'x');

// Lays out each root on a screen of 300 by 200 and compares the bounds of the one text "it". At 5
// by 10 for each character it is 10 by 10, unless a rule stretches it.
TEST(Layout, PutsTheTextWhereTheRulesSay) {
  struct Case {
    const char* rule;
    Element root;
    Rect expected;
  };
  const Text it = label("it");
  // Gives the text itself the width under test, so that its bounds show the share it was given.
  const auto filling = [](Length width) { return label("it").width(width); };
  // Padding reads top, right, bottom, left: in the first case x is 7, and y is 1 + 10 + 4 = 15.
  // Portions divide what fixed widths and spacing leave: 300 - 40 - 20 = 240, split 3 to 1, puts
  // the last at 240 with 60. A minimum is taken off first, so 300 - 120 = 180 is left to the other
  // two. The long title wraps at 40 characters in 200, which makes three lines, or two when
  // capped. The wrapping row fills exactly with 145 + 10 + 145, so "it" starts the next line at
  // 145 + 5.
  const Case cases[] = {
      {"padding and spacing",
       column({label("a"), it}).spacing(4).padding({1, 2, 3, 7}),
       {7, 15, 10, 10}},
      {"nothing takes no spacing",
       row({Element(), label("a"), Element(), it}).spacing(4),
       {9, 0, 10, 10}},
      {"a space that fills pushes to the end", row({space().width(fill), it}), {290, 0, 10, 10}},
      {"portions share what is left",
       row({space().width(40), space().width(fill_portion(3)), filling(fill)}).spacing(10),
       {240, 0, 60, 10}},
      {"a minimum takes from the other portions",
       row({space().width(fill_portion(2)), space().width(fill), filling(fill).min_width(120)}),
       {180, 0, 120, 10}},
      {"a minimum below the share changes nothing",
       row({space().width(fill_portion(2)), filling(fill).min_width(50)}),
       {200, 0, 100, 10}},
      {"a mouse area keeps its content's portion",
       row({space().width(fill), mouse_area(filling(fill_portion(2)))}),
       {100, 0, 200, 10}},
      {"a maximum stops a fill",
       container(filling(fill).max_width(100)).width(fill).center(),
       {100, 0, 100, 10}},
      {"a parent fills where its child does",
       column({row({space().height(fill)}), container(it).height(30)}),
       {0, 170, 10, 10}},
      {"alignment across a row", row({space().size(30), it}).align(Align::End), {30, 20, 10, 10}},
      {"alignment in a container",
       container(it).size(fill).padding(10).align_x(Align::Center).align_y(Align::End),
       {145, 180, 10, 10}},
      {"a shrunk column stretches a fill to its other children",
       column({label("tab title"), filling(fill)}).width(shrink),
       {0, 10, 45, 10}},
      {"a row without end stretches a fill to its other children",
       scrollable(row({label("it").height(fill), space().size(70)})),
       {0, 0, 10, 70}},
      {"a wrapped text pushes down",
       column({container(label(long_title).wrap()).max_width(200), it}),
       {0, 30, 10, 10}},
      {"but no further than its most lines",
       column({container(label(long_title).wrap(2)).max_width(200), it}),
       {0, 20, 10, 10}},
      {"a wrapping row breaks when full",
       wrapping_row({space().size(145), space().width(145), it}, 10, 5),
       {0, 150, 10, 10}},
      {"upper layers lie within the first",
       stack({space().size(50), container(it).size(fill).center()}),
       {20, 20, 10, 10}},
      {"responsive is told its room",
       row({responsive([](Size size) { return label("it").width(size.width / 2); }),
            space().width(100)}),
       {0, 0, 100, 10}},
  };
  for (const Case& one : cases) {
    EXPECT_EQ(Screen(one.root, {300, 200}).text("it").bounds, one.expected) << one.rule;
  }
}

// The button keeps its 20 and the spacing its 10, so the long title must end at 300 - 30 = 270 and
// is cut there. With the short title the column is as wide as "artist", 30, and not "short", 25,
// which puts the button at 40 + 30 + 10 = 80.
TEST(Layout, ALongTextGivesWayToTheButtonsBesideIt) {
  const auto bar = [](const std::string& title) {
    return row({row({space().size(40), column({label(title), label("artist")})}), key("like")})
        .spacing(10);
  };
  Screen screen(bar(long_title), {300, 200});
  EXPECT_EQ(screen.text(long_title).bounds.right(), 270);
  EXPECT_TRUE(screen.text(long_title).cut);
  EXPECT_FALSE(screen.text("artist").cut);
  EXPECT_EQ(screen.text("like").bounds, (Rect{280, 0, 20, 10}));

  screen.show(bar("short"));
  EXPECT_EQ(screen.text("like").bounds.x, 80);
}

TEST(Layout, ClippedContentIsNeitherShownNorPressed) {
  const Element wide = row({space().width(60), key("beyond").width(30)}).width(100);
  // The button lies from 60 to 90 in the row, wholly beyond the clip at 50. The press at 65 would
  // hit it if only its own bounds were asked.
  Screen screen(container(wide).width(50).clip());
  EXPECT_FALSE(screen.shows("beyond"));
  EXPECT_EQ(screen.click(Point{65, 5}), Said{});
}

// Padding of 20 on both sides takes 40 out of a room of 10, so the room left for the children must
// not be used as a negative size. The wrapped text and the lazy grid are here because both divide
// by or count from the room they get.
TEST(Layout, ARoomSmallerThanThePaddingHarmsNothing) {
  Screen screen(
      row({label("a").wrap(),
           scrollable(lazy_grid(9, {50, 50}, 1, 1, [](std::size_t) { return label("cell"); }))})
          .padding(20)
          .spacing(20),
      {10, 10});
  EXPECT_EQ(screen.texts(), Said{});
}

}  // namespace
}  // namespace toolkit::scene
