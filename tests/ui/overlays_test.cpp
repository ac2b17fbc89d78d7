// The playlist dialogs and the context menu.
#include <cmath>

#include "app/widget_ids.hpp"
#include "ui/window.hpp"

namespace ui {
namespace {

namespace dialog = app::dialog;
using style::UiIcon;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using toolkit::Point;

using Dialogs = WindowTest;

// Puts a sheet or a menu into `app`, draws the window and checks what presses, keys and the wheel
// send back, and where the menu's card lands. Messages are compared, not applied, so a sheet keeps
// the name it was opened with while the tests type into it. The menu tests fill `app.menu` through
// open(), may add a submenu, and then draw.
TEST_F(Dialogs, ANameIsSubmittedOnlyWhenItIsNotBlank) {
  const struct {
    app::PlaylistDialog open;
    const char* action;
    Texts sent;
  } cases[] = {
      {dialog::NewPlaylist{" \u00A0"}, "Create", {}},
      {dialog::NewPlaylist{" Rain "}, "Create", {"CreatePlaylist"}},
      {dialog::Rename{{}, ""}, "Rename", {}},
      {dialog::Rename{{}, "Rain"}, "Rename", {"RenamePlaylist"}},
  };
  for (const auto& [open, action, sent] : cases) {
    app.sheet = open;
    show();
    screen.surface().focus(app::sheet_input_id);
    // Typing is reported as the whole new name, but the sheet still holds `open`, and that name
    // decides what Enter and the button send. A no-break space counts as blank.
    EXPECT_THAT(debug_texts(screen.type("Sun")), ElementsAre("SheetText(\"Sun\")"));
    EXPECT_EQ(debug_texts(screen.press_enter()), sent);
    EXPECT_EQ(click(action), sent);
  }
}

TEST_F(Dialogs, CloseOnAPressOutsideWhichReachesNothingUnderneath) {
  app.sheet = dialog::ConfirmDelete{{uid, 3}, "Rain"};
  show();
  EXPECT_THAT(click("Delete “Rain”?"), IsEmpty());
  // A sidebar entry under the dialog: the press closes the sheet and doesn't navigate.
  EXPECT_THAT(click("Collection"), ElementsAre("CloseSheet"));
  EXPECT_THAT(click("Cancel"), ElementsAre("CloseSheet"));
  EXPECT_THAT(click(UiIcon::X), ElementsAre("CloseSheet"));
  EXPECT_THAT(click("Delete"), ElementsAre("DeletePlaylist(PlaylistId { owner: 7, kind: 3 })"));
}

TEST_F(Dialogs, KeepTheirButtonsInSightUnderAnyTitle) {
  app.sheet = dialog::ConfirmDelete{{uid, 3}, std::string(3000, 'w')};
  show_in(smallest_window);
  EXPECT_THAT(click("Delete"), ElementsAre(StartsWith("DeletePlaylist(")));
}

class ContextMenu : public WindowTest {
protected:
  // Two sections of three entries: 213 high, with "Add to playlist" in the fifth row.
  void open(app::MenuAnchor anchor, bool available = true) {
    auto track = numbered_track(1);
    track.available = available;
    app.menu = app::Menu{app::item::Track{track, app::origin::List{}}, anchor};
  }

  // The corner of the card whose first row has this label.
  Point corner_by(std::string_view label) {
    const toolkit::Rect bounds = screen.text(label).bounds;
    // The label starts 46 in from the card's left edge, and the middle of the first row is 22
    // below its top.
    return {std::round(bounds.x - 46), std::round(bounds.center().y - 22)};
  }
};

TEST_F(ContextMenu, OpensTowardsTheRoomAndStaysInTheWindow) {
  using At = app::anchor::Point;
  using Below = app::anchor::Below;
  // The card is 280 wide and keeps 8 from the edges, so it may reach 1272 by 792: 992 + 280 fits,
  // while 993 flips to 993 - 280 = 713. Below a button it shares the right edge, 634 - 280 = 354,
  // with a gap of 4: 100 + 34 + 4 = 138, or above it 700 - 4 - 213 = 483.
  const struct {
    app::MenuAnchor anchor;
    Point corner;
    toolkit::Size window = usual_window;
  } cases[] = {
      {At{992, 579}, {992, 579}},
      {At{993, 580}, {713, 367}},
      {At{2, 3}, {8, 8}},
      {At{100, 100}, {8, 8}, {250, 200}},
      {Below{600, 100, 34, 34}, {354, 138}},
      {Below{600, 700, 34, 34}, {354, 483}},
      {Below{20, 100, 34, 34}, {8, 138}},
  };
  for (const auto& [anchor, corner, window] : cases) {
    open(anchor);
    show_in(window);
    EXPECT_EQ(corner_by("Play next"), corner) << corner.x << ", " << corner.y;
  }
}

TEST_F(ContextMenu, PicksActiveRowsAndClosesOnAnythingOutside) {
  open(app::anchor::Point{500, 100}, false);
  show();
  // An unavailable track can't be queued, so this row reports the hover and no pick.
  EXPECT_THAT(click("Add to queue"), ElementsAre("MenuHover(1)"));
  EXPECT_THAT(click("Add to Liked tracks"),
              ElementsAre("MenuHover(3)", StartsWith("MenuPick(LikeTrack(")));
  EXPECT_THAT(click("Add to playlist"), ElementsAre("MenuHover(4)", "MenuSub(true)"));
  // Two in from the card's edge, beside its rows: neither a pick nor a close.
  EXPECT_THAT(click(Point{502, 150}), IsEmpty());

  EXPECT_THAT(click("Collection"), ElementsAre("CloseMenu"));
  EXPECT_THAT(debug_texts(screen.right_click("Collection")), ElementsAre("CloseMenu"));
  EXPECT_THAT(debug_texts(screen.scroll({1000, 400}, 10)), ElementsAre("CloseMenu"));
}

TEST_F(ContextMenu, TheSubmenuOpensLevelWithItsEntryOnTheSideWithRoom) {
  // The submenu is 280 wide too, with a gap of 2: 710 + 282 = 992 just fits, and from 711 it goes
  // left, to 711 - 282 = 429.
  for (const auto& [menu_x, submenu_x] : {std::pair(710.f, 992.f), std::pair(711.f, 429.f)}) {
    open(app::anchor::Point{menu_x, 100});
    app.menu->sub.emplace();
    show();
    EXPECT_EQ(corner_by("New playlist…"), (Point{submenu_x, corner_by("Add to playlist").y}));
  }
}

TEST_F(ContextMenu, ALongSubmenuShowsTenRowsAndScrolls) {
  app.now_playing = true;  // The sidebar would list the playlists too.
  load_playlists(12, 3);
  open(app::anchor::Point{100, 100});
  app.menu->sub.emplace();
  show();
  // "New playlist…" takes the first of the ten rows, which leaves nine.
  EXPECT_TRUE(screen.shows("Playlist 9"));
  EXPECT_FALSE(screen.shows("Playlist 10"));

  // The wheel has to turn over the submenu, as outside it would close the menu. Playlist 13 is
  // another user's and isn't offered.
  screen.scroll(screen.text("Playlist 1").bounds.center(), 1000);
  EXPECT_FALSE(screen.shows("Playlist 13"));
  EXPECT_THAT(click("Playlist 12"),
              Contains(HasSubstr("AddToPlaylist(PlaylistId { owner: 7, kind: 12 }")));
}

}  // namespace
}  // namespace ui
