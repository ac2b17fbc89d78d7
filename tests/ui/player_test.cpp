// The player bar, Now Playing and the side panel.
#include "ui/window.hpp"

namespace ui {
namespace {

using namespace std::chrono_literals;
using app::PanelTab;
using player::PlaybackState;
using style::UiIcon;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using toolkit::Point;
using toolkit::Rect;

// Drives the player bar, Now Playing and the side panel by writing player state straight into
// `app`, drawing it with show() and reading back texts, icons and messages. A click only returns
// the messages it caused; `app` stays as it was, so the tests make each state change by hand and
// draw again before they look. PlayerBar, NowPlaying and SidePanel are aliases of one fixture and
// differ only in the suite name that GoogleTest prints. The play helpers fill the queue, and
// expect_apart compares the places of controls.
class PlayerTest : public WindowTest {
protected:
  // This page has none of the player's icons.
  PlayerTest() { app.navigation.current = app::route::Podcasts{}; }

  // Numbering starts at 0 here, unlike numbered() for pages, so the number in "Track 19" is also
  // its place in the queue. `start` is the place of the current track.
  void play_numbered(std::size_t count, std::size_t start) {
    std::vector<ym_api::TrackSummary> tracks;
    for (std::size_t number = 0; number < count; ++number) tracks.push_back(numbered_track(number));
    play(std::move(tracks), start);
  }

  // The lyrics are filed under track id "0", so they belong to the first track of play_numbered
  // and appear only when that one is current.
  void load_lyrics(std::vector<ym_api::LyricLine> lines, bool synced) {
    app.lyrics["0"] = std::optional(ym_api::Lyrics{std::move(lines), synced, {"Anna", "Boris"}});
  }

  // Every control is inside the window and clear of the others.
  void expect_apart(std::initializer_list<UiIcon> icons, toolkit::Size window) {
    std::vector<Rect> taken;
    for (const UiIcon which : icons) {
      // The more button's frame is its icon grown by 8, as a test below shows. Growing by 7.5
      // stays half a unit inside such a frame, so neighbours that merely touch do not count as
      // overlapping.
      const Rect bounds = icon(which).bounds.grown(7.5);
      EXPECT_LE(bounds.right(), window.width);
      EXPECT_LE(bounds.bottom(), window.height);
      // The control is added to `taken` only after this loop, so each pair is compared once and no
      // control is compared with itself.
      for (const Rect& other : taken)
        EXPECT_FALSE(overlap(bounds, other)) << static_cast<int>(which);
      taken.push_back(bounds);
    }
  }
};

using PlayerBar = PlayerTest;
using NowPlaying = PlayerTest;
using SidePanel = PlayerTest;

// The heart and the ban act on a track, so without one they are absent. The transport buttons stay
// in place but send nothing, while shuffle and the lyrics button need no track and still work.
TEST_F(PlayerBar, WithAnEmptyQueueOnlyTheModesAndThePanelRespond) {
  show();
  EXPECT_TRUE(screen.shows("Pick a track to start"));
  EXPECT_FALSE(shows(UiIcon::Heart) || shows(UiIcon::Ban));
  for (const UiIcon inert :
       {UiIcon::SkipBack, UiIcon::Play, UiIcon::SkipForward, UiIcon::Maximize2}) {
    EXPECT_THAT(click(inert), IsEmpty());
  }
  EXPECT_THAT(click(UiIcon::Shuffle), ElementsAre("Player(ToggleShuffle)"));
  EXPECT_THAT(click(UiIcon::MicVocal), ElementsAre("ToggleDrawer(Lyrics)"));

  app.queue.notice = "No sound";
  show();
  EXPECT_TRUE(screen.shows("Can't play") && screen.shows("No sound"));
}

TEST_F(PlayerTest, BothViewsDriveTheQueue) {
  play_numbered(1, 0);
  // These settings decide which icons are drawn: a liked track "0" gives HeartFilled, Repeat::One
  // gives Repeat1 and muting gives VolumeX. The table below looks the controls up by those icons.
  app.collection.liked = app::LikedTracks{.ids = {"0"}};
  app.queue.repeat = player::Repeat::One;
  app.queue.muted = true;
  const std::pair<UiIcon, const char*> controls[] = {
      {UiIcon::Shuffle, "Player(ToggleShuffle)"}, {UiIcon::SkipBack, "Player(Previous)"},
      {UiIcon::Pause, "Player(Toggle)"},          {UiIcon::SkipForward, "Player(Next)"},
      {UiIcon::Repeat1, "Player(CycleRepeat)"},   {UiIcon::VolumeX, "Player(ToggleMute)"},
      {UiIcon::ListMusic, "ToggleDrawer(Queue)"},
  };
  for (const bool now_playing : {false, true}) {
    app.now_playing = now_playing;
    show();
    for (const auto& [control, sent] : controls) EXPECT_THAT(click(control), ElementsAre(sent));
    // The message ends with the wanted state, so a filled heart sends false to take the like away.
    EXPECT_THAT(click(UiIcon::HeartFilled),
                ElementsAre(AllOf(StartsWith("LikeTrack("), testing::EndsWith("false)"))));
    EXPECT_EQ(icon(UiIcon::Repeat1).color, palette().accent);
  }
}

TEST_F(PlayerTest, ANoticeShowsOnlyWhileItHoldsTheTrackUp) {
  play_numbered(1, 0);
  app.queue.notice = "No sound";
  for (const bool now_playing : {false, true}) {
    for (const auto state : {PlaybackState::Loading, PlaybackState::Playing, PlaybackState::Paused,
                             PlaybackState::Ended}) {
      app.now_playing = now_playing;
      app.queue.state = state;
      show();
      // While the track is held up, the notice stands in for the artist in the bar: Paused shows
      // "No sound" and hides "Artist 0", Playing does the reverse. Now Playing has room for both,
      // so there the artist is always shown.
      const bool held = state == PlaybackState::Loading || state == PlaybackState::Paused;
      EXPECT_EQ(screen.shows("No sound"), held);
      EXPECT_EQ(screen.shows("Artist 0"), now_playing || !held);
    }
  }
}

TEST_F(PlayerBar, TheTrackOpensNowPlayingAndItsMenu) {
  play_numbered(1, 0);
  show();
  EXPECT_THAT(click("Track 0"), ElementsAre("ShowNowPlaying(true)"));
  EXPECT_THAT(debug_texts(screen.right_click("Artist 0")),
              ElementsAre(AllOf(StartsWith("OpenMenu("), HasSubstr("PlayerBar"))));
}

TEST_F(PlayerBar, SeeksOnlyOnceTheDurationIsKnown) {
  play_numbered(1, 0);
  app.queue.position = 10s;
  // A pending seek is shown instead of the position and is capped at the duration. Four minutes on
  // a three-minute track gives "3:00" rather than "0:10", so that text occurs twice: first as the
  // elapsed time, then as the total.
  app.queue.pending_seek = 4min;
  show();
  const Rect elapsed = screen.text("3:00", 0).bounds;
  const Rect total = screen.text("3:00", 1).bounds;
  // The seek bar lies between the two labels, so the point halfway between them stands for half of
  // 180 seconds, the 90 expected below.
  const Point middle{(elapsed.right() + total.x) / 2, total.center().y};
  const auto sent = screen.click(middle);
  // One click is a press and a release: the press previews a position and the release commits it.
  // Only the preview carries the seconds.
  ASSERT_THAT(debug_texts(sent),
              ElementsAre(StartsWith("Player(SeekPreview("), "Player(SeekCommit)"));
  EXPECT_NEAR(
      std::get<player::msg::SeekPreview>(sent[0].get_if<app::msg::Player>()->message).seconds, 90,
      1);

  // With no duration a point on the bar cannot be turned into a time, so the same click must send
  // nothing.
  app.queue.duration = 0s;
  show();
  EXPECT_THAT(click(middle), IsEmpty());
}

TEST_F(PlayerBar, TheBadgeNamesTheStreamWithoutMovingTheTransport) {
  play_numbered(1, 0);
  show_in(smallest_window);
  // Measured before a stream is set, so every badge is held against the same place.
  const Rect next = icon(UiIcon::SkipForward).bounds;
  // The lossless stream is named without its bitrate and in the accent colour. The third case sets
  // the preview flag, which wins over codec and bitrate: the badge says "Preview", not "MP3 128".
  const struct {
    ym_api::Stream stream;
    const char* badge;
    toolkit::Color color;
  } cases[] = {
      {{"flac-mp4", 900}, "FLAC", palette().accent},
      {{"mp3", 320}, "MP3 320", palette().text_muted},
      {{"mp3", 128, true}, "Preview", palette().text_muted},
  };
  for (const auto& [stream, badge, color] : cases) {
    app.queue.audio = ym_api::Audio{stream};
    show();
    EXPECT_EQ(screen.text(badge).color, color);
    EXPECT_FALSE(screen.text(badge).cut);
    EXPECT_EQ(icon(UiIcon::SkipForward).bounds, next);
  }
}

TEST_F(PlayerTest, ALongTitleCostsNoControlItsPlaceInTheSmallestWindow) {
  auto track = numbered_track(0);
  // Everything that can grow is made long at once: a title of 400 letters, times of eight
  // characters and the Russian interface. The texts looked up afterwards are the same in both
  // languages.
  track.title = std::string(400, 'w');
  track.duration = 11h;
  play({track});
  app.queue.audio = ym_api::Audio{{"mp3", 320}};
  i18n::ui_russian = true;
  show_in(smallest_window);
  expect_apart({UiIcon::Heart, UiIcon::Ban, UiIcon::Shuffle, UiIcon::SkipBack, UiIcon::Pause,
                UiIcon::SkipForward, UiIcon::Repeat, UiIcon::Maximize2, UiIcon::MicVocal,
                UiIcon::ListMusic, UiIcon::Volume2},
               smallest_window);
  EXPECT_LE(screen.text(track.title).bounds.right(), icon(UiIcon::Heart).bounds.x);
  EXPECT_LE(icon(UiIcon::Repeat).bounds.right(), screen.text("MP3 320").bounds.x);
  EXPECT_FALSE(screen.text("11:00:00").cut);

  app.now_playing = true;
  app.panel = PanelTab::Lyrics;
  show();
  expect_apart({UiIcon::Shuffle, UiIcon::Repeat, UiIcon::Heart, UiIcon::Ellipsis, UiIcon::ListMusic,
                UiIcon::MicVocal, UiIcon::Volume2},
               {639, 620});
  EXPECT_FALSE(screen.text("Artist 0").cut);
}

TEST_F(NowPlaying, TheCoverAndTheTabsFollowTheRoom) {
  play_numbered(1, 0);
  app.now_playing = true;
  const struct {
    toolkit::Size window;
    bool panel;
    float cover;
    bool tab_titles;
  } cases[] = {
      {usual_window, false, 520, true},    {usual_window, true, 400.95f, true},
      {smallest_window, false, 384, true}, {smallest_window, true, 256.95f, false},
      {{500, 380}, false, 160, false},
  };
  for (const auto& [window, panel, cover, tab_titles] : cases) {
    app.panel = panel ? std::optional(PanelTab::Lyrics) : std::nullopt;
    show_in(window);
    // The title starts right of the cover: a margin of 34, the cover, then a gap of 48. A cover of
    // 520 puts it at 602, so the title's place reveals the cover's size.
    EXPECT_NEAR(screen.text("Track 0").bounds.x, 34 + cover + 48, 0.01);
    // The two flags add up as numbers. An open panel contributes one "Queue" and a titled tab
    // button another, so the count is 2 with both, 1 with either and 0 in the tiniest window.
    EXPECT_EQ(std::ranges::count(screen.texts(), "Queue"), panel + tab_titles) << cover;
  }
}

TEST_F(NowPlaying, WithAnEmptyQueueSaysWhatItWaitsFor) {
  app.now_playing = true;
  // The panel is asked for, yet the complete lists of texts below hold nothing from it: with an
  // empty queue Now Playing leaves it out.
  app.panel = PanelTab::Queue;
  show();
  EXPECT_THAT(screen.texts(),
              ElementsAre("Now playing", "Nothing playing", "Pick a track to start"));
  // A station with an empty queue means that tracks are on their way, so the invitation gives way
  // to "Loading…". A notice set afterwards takes precedence over that.
  app.queue.station = player::Station{"genre:jazz"};
  show();
  EXPECT_THAT(screen.texts(), ElementsAre("Now playing", "Loading…"));
  app.queue.notice = "No sound";
  show();
  EXPECT_THAT(screen.texts(), ElementsAre("Now playing", "Can't play", "No sound"));
  EXPECT_THAT(click(UiIcon::ChevronDown), ElementsAre("ShowNowPlaying(false)"));
}

TEST_F(NowPlaying, ShowsTheLineBeingSung) {
  play_numbered(1, 0);
  app.now_playing = true;
  load_lyrics({{10s, "one"}, {20s, ""}}, true);
  // Before the first line at 10s nothing is shown. At 25s the line from 20s is current, and since
  // its text is empty a note takes its place.
  const std::pair<ym_api::Duration, std::string> cases[] = {{9s, ""}, {10s, "one"}, {25s, "♪"}};
  for (const auto& [position, sung] : cases) {
    app.queue.position = position;
    show();
    for (const char* line : {"one", "♪"}) EXPECT_EQ(screen.shows(line), line == sung) << line;
  }
}

TEST_F(NowPlaying, TheMoreButtonOpensTheMenuBelowItselfAndSendsNothingElse) {
  play_numbered(1, 0);
  app.now_playing = true;
  show();
  const Rect button = icon(UiIcon::Ellipsis).bounds.grown(8);
  const auto sent = screen.click(button.center());
  ASSERT_THAT(debug_texts(sent), ElementsAre(StartsWith("OpenMenu(")));
  // The anchor carries the button's whole rectangle, not just a point, so that the menu can be
  // placed against its edge.
  const auto below =
      std::get<app::anchor::Below>(sent[0].get_if<app::msg::OpenMenu>()->menu.anchor);
  EXPECT_EQ((Rect{below.x, below.y, below.width, below.height}), button);
}

TEST_F(SidePanel, ListsAHundredUpcomingEntriesByTheirPlacesInThePlayOrder) {
  // Place 19 is current, which leaves 150 - 20 = 130 entries to come. The panel lists the first
  // hundred of them, places 20 to 119, and sums up the other 30 in one line.
  play_numbered(150, 19);
  app.panel = PanelTab::Queue;
  show();
  EXPECT_TRUE(screen.shows("Next up · 130"));
  // In the player bar a click on the title would send ShowNowPlaying(true). The empty result shows
  // that the text found here is the panel's row for the current track, whose menu is nevertheless
  // the player bar's.
  EXPECT_THAT(click("Track 19"), IsEmpty());
  EXPECT_THAT(debug_texts(screen.right_click("Track 19")), ElementsAre(HasSubstr("PlayerBar")));
  EXPECT_THAT(click("Track 20"), ElementsAre("Player(JumpTo(20))"));

  // The distance is far beyond the length of the list, so the scroll stops at its end.
  screen.scroll(screen.text("Track 20").bounds.center(), 1e6);
  EXPECT_TRUE(screen.shows("and 30 more"));
  EXPECT_FALSE(screen.shows("Track 120"));
  const Point last = screen.text("Track 119").bounds.center();
  const auto sent = screen.right_click(last);
  ASSERT_THAT(debug_texts(sent), ElementsAre(HasSubstr("Queue { pos: 119 }")));
  const auto at = std::get<app::anchor::Point>(sent[0].get_if<app::msg::OpenMenu>()->menu.anchor);
  EXPECT_EQ((Point{at.x, at.y}), last);

  // Place 149 is the last of 150, so nothing is left to list.
  app.queue.order.go_to(149);
  show();
  EXPECT_TRUE(screen.shows("Nothing after this"));
}

TEST_F(SidePanel, SaysWhyThereAreNoLyrics) {
  app.panel = PanelTab::Lyrics;
  show();
  EXPECT_TRUE(screen.shows("Play a track to see its lyrics."));

  play_numbered(1, 0);
  // An empty entry means that the lyrics are still being fetched, an empty optional that the track
  // has none, and an error that fetching failed. The error has to stay last, because the click
  // after the loop needs its "Try again" on the screen.
  const std::pair<app::LyricsEntry, const char*> cases[] = {
      {{}, "Loading lyrics…"},
      {std::optional<ym_api::Lyrics>(), "No lyrics for this track."},
      {ym_api::ClientError{ym_api::ClientError::Network}, "Try again"},
  };
  for (const auto& [entry, words] : cases) {
    app.lyrics["0"] = entry;
    show();
    EXPECT_TRUE(screen.shows(words)) << words;
  }
  EXPECT_THAT(click("Try again"), ElementsAre("RetryLyrics"));
}

TEST_F(SidePanel, SynchronisedLyricsFollowPlaybackAndSeek) {
  play_numbered(1, 0);
  app.panel = PanelTab::Lyrics;
  app.queue.position = 25s;
  // At 25s the line from 20s is current: the one before it is faded and the one after it muted. A
  // line without a time has nowhere to seek to, so clicking it does nothing, while "to come" seeks
  // to its own start, 30s.
  load_lyrics({{10s, "sung"}, {20s, "now"}, {std::nullopt, "untimed"}, {30s, "to come"}}, true);
  show();
  EXPECT_LT(screen.text("sung").color.a, 1);
  EXPECT_EQ(screen.text("now").color, palette().text);
  EXPECT_EQ(screen.text("to come").color, palette().text_muted);
  EXPECT_TRUE(screen.shows("Written by Anna, Boris"));

  EXPECT_THAT(click("untimed"), IsEmpty());
  const auto sent = screen.click("to come");
  ASSERT_THAT(debug_texts(sent), ElementsAre(StartsWith("Player(Seek(")));
  EXPECT_EQ(std::get<player::msg::Seek>(sent[0].get_if<app::msg::Player>()->message).position, 30s);
}

}  // namespace
}  // namespace ui
