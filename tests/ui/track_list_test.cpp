// The table of tracks: its rows, its menus and dragging.
#include "ui/pages.hpp"

namespace ui {
namespace {

namespace msg = app::msg;
namespace route = app::route;
using style::UiIcon;
using testing::ElementsAre;
using testing::IsEmpty;

// Tests the table of tracks as it appears in the liked tracks, the chart and playlists, using
// PageTest to open each page with prepared entries. Clicks, right clicks and presses yield
// messages whose contents are checked, mostly through only(), which also fails if anything else
// was sent. Menus and drags are never started by those messages: a test puts the menu or drag
// state into `app` itself and draws again to see its effect.
class TrackList : public PageTest {
protected:
  void open_liked(ym_api::TrackList liked, toolkit::Size size = usual_window) {
    app.collection.liked = app::prepare_liked(std::move(liked));
    open(route::Collection{}, size);
  }

  // Works only for a menu on a track that came from a list; std::get throws for any other. The
  // result refers into the menu, so with a temporary menu it must be used within the same
  // expression.
  static const app::origin::List& origin_of(const app::Menu& menu) {
    return std::get<app::origin::List>(std::get<app::item::Track>(menu.target).from);
  }
};

TEST_F(TrackList, ARowPlaysTheWholeListFromThereUnlessItIsUnavailable) {
  auto entries = tracks(3).items();
  entries[2].available = false;
  open_liked(entries);
  const auto play = only<msg::PlayTracks>(screen.click("Track 2"));
  // Places count from 0, so "Track 2" starts at 1. The unavailable third track stays in the list
  // that is sent.
  EXPECT_EQ(std::tuple(play.tracks.size(), play.start, play.shuffle), std::tuple(3u, 1u, false));
  EXPECT_TRUE(only<msg::PlayTracks>(screen.click("Shuffle")).shuffle);

  EXPECT_THAT(click("Track 3"), IsEmpty());
  EXPECT_EQ(screen.text("Track 3").color, palette().text_muted);
  // An unavailable track cannot be played, but its like can still be taken away.
  const auto heart = icon_beside("Track 3", UiIcon::HeartFilled).bounds.center();
  const auto unlike = only<msg::LikeTrack>(screen.click(heart));
  EXPECT_EQ(std::pair(unlike.track.id, unlike.like), std::pair(std::string("3"), false));
}

TEST_F(TrackList, TheCurrentTrackHasAMarkInPlaceOfItsNumber) {
  play({numbered_track(2)});
  open_playlist(own_playlist, tracks(3));
  // shows() compares whole texts, so the title "Track 2" does not count as the number "2".
  EXPECT_TRUE(screen.shows("1") && !screen.shows("2") && screen.shows("3"));
  EXPECT_EQ(screen.text("Track 2").color, palette().accent);
  EXPECT_EQ(icon_beside("Track 2", UiIcon::AudioLines).color, palette().accent);
  const auto heart = icon_beside("Track 2", UiIcon::Heart).bounds.center();
  EXPECT_TRUE(only<msg::LikeTrack>(screen.click(heart)).like);
}

TEST_F(TrackList, TheChartShowsWhichWayEachTrackMoved) {
  // Three shifts for four tracks: the fourth has none and gets the same dash as a track that did
  // not move.
  app.browse.home = app::prepare_home({.chart = {tracks(4), std::vector<std::int64_t>{3, -2, 0}}});
  open(route::Chart{});
  const auto row_of = [&](const char* mark, std::size_t occurrence) {
    const float from_first = screen.text(mark, occurrence).bounds.y - screen.text("▲").bounds.y;
    // Rows are 54 high, so the distance from the first row's mark divided by 54 is the row's
    // place. Rounding absorbs small differences between the marks.
    return std::lround(from_first / 54);
  };
  EXPECT_EQ(screen.text("▲").color, palette().success);
  EXPECT_EQ(screen.text("▼").color, palette().danger);
  EXPECT_EQ(std::tuple(row_of("▼", 0), row_of("–", 0), row_of("–", 1)), std::tuple(1, 2, 3));
}

TEST_F(TrackList, AMenuOpensWhereItWasAskedForAlsoFarDownAList) {
  open_playlist(own_playlist, tracks(10'000));
  show_in(usual_window);
  // Scrolling by 5000 rows brings place 5000, "Track 5001", into view. Only the rows near the
  // visible area are drawn, hence the handful of titles among ten thousand.
  screen.scroll({700, 400}, 54 * 5000);
  EXPECT_LT(texts_from("Track ").size(), 15u);

  const toolkit::Point pointer = screen.text("Track 5001").bounds.center();
  const app::Menu at_pointer = only<msg::OpenMenu>(screen.right_click(pointer)).menu;
  EXPECT_EQ(std::get<app::anchor::Point>(at_pointer.anchor).y, pointer.y);
  const app::PlaylistPlace place = origin_of(at_pointer).playlist.value();
  EXPECT_EQ(std::tuple(place.key, place.index, place.count),
            std::tuple(own_playlist, 5000u, 10'000u));

  const toolkit::Point dots = icon_beside("Track 5001", UiIcon::Ellipsis).bounds.center();
  const app::Menu below = only<msg::OpenMenu>(screen.click(dots)).menu;
  // The anchor is the top of the button, 17 above the centre of its icon.
  EXPECT_FLOAT_EQ(std::get<app::anchor::Below>(below.anchor).y, dots.y - 17);

  app.menu = below;
  // The pointer is moved off the row first, so its raised background can come only from the open
  // menu.
  screen.hover({0, 0});
  show();
  EXPECT_EQ(screen.box_at(pointer)->background, toolkit::Background(palette().surface_raised));
}

TEST_F(TrackList, AnotherUsersPlaylistCannotBeEdited) {
  open_playlist({uid + 1, 3}, tracks(2));
  EXPECT_FALSE(shows(UiIcon::GripVertical));
  // Without a playlist place in its origin, the menu has nothing to edit.
  EXPECT_FALSE(origin_of(only<msg::OpenMenu>(screen.right_click("Track 1")).menu).playlist);
}

TEST_F(TrackList, AGripStartsADragWhoseRowsReportThePointerAndDoNotPlay) {
  open_playlist(own_playlist, tracks(4));
  screen.hover(icon_beside("Track 2", UiIcon::GripVertical).bounds.center());
  EXPECT_EQ(screen.surface().cursor(), toolkit::Cursor::Grab);
  // The button is pressed and not released: the drag starts on the press itself.
  screen.surface().press(toolkit::MouseButton::Left);
  const auto start = only<msg::DragStart>(screen.messages());
  EXPECT_EQ(std::tuple(start.playlist, start.track.id, start.index),
            std::tuple(own_playlist, "2", 1u));

  // From here on the row at place 1 is being dragged. Rows now report their place when the pointer
  // enters them, 3 for "Track 4", and no longer react to clicks.
  app.drag = app::DragState{start.playlist, start.track, 1, 1};
  show();
  const toolkit::Point last_grip = icon_beside("Track 4", UiIcon::GripVertical).bounds.center();
  EXPECT_THAT(debug_texts(screen.hover(last_grip)), ElementsAre("DragOver(3)"));
  EXPECT_EQ(screen.surface().cursor(), toolkit::Cursor::Grabbing);
  EXPECT_THAT(click(last_grip), IsEmpty());
  EXPECT_THAT(click("Track 4"), IsEmpty());
}

// The list may have been reloaded shorter during the drag, hence the places beyond its end.
TEST_F(TrackList, ADragPreviewsExactlyTheOrderThatDroppingGives) {
  const ym_api::TrackList entries = tracks(4);
  for (std::size_t from = 0; from < 6; ++from) {
    for (std::size_t over = 0; over < 6; ++over) {
      app.drag = app::DragState{.playlist = own_playlist, .from = from, .over = over};
      open_playlist(own_playlist, entries);
      Texts dropped;
      // What reorder_tracks returns is taken as the result of dropping, so the preview has to
      // agree with it for all 36 pairs, including the places 4 and 5 that four tracks do not have.
      for (const auto& track : app::reorder_tracks(entries, from, over)) {
        dropped.push_back(track.title);
      }
      EXPECT_EQ(texts_from("Track "), dropped) << from << " over " << over;
    }
  }
  // A drag that belongs to another playlist must leave this one in its own order.
  app.drag = app::DragState{.playlist = {uid, 4}, .from = 0, .over = 3};
  show();
  EXPECT_THAT(texts_from("Track "), ElementsAre("Track 1", "Track 2", "Track 3", "Track 4"));
}

TEST_F(TrackList, ALongTitleKeepsToItsCellAndHasRoomBesideTheSidePanel) {
  const std::string title(300, 'x');
  const std::vector<ym_api::TrackSummary> entries{{.title = title, .album = {{1, "The album"}}}};
  open_liked(entries, smallest_window);
  EXPECT_LT(screen.text(title).bounds.right(), screen.text("The album").bounds.x);

  app.panel = app::PanelTab::Queue;
  show();
  // Beside the panel the table is narrower still, yet the title must keep a readable width and end
  // before the heart.
  EXPECT_GT(screen.text(title).bounds.width, 140);
  EXPECT_LT(screen.text(title).bounds.right(), icon_beside(title, UiIcon::HeartFilled).bounds.x);
}

}  // namespace
}  // namespace ui
