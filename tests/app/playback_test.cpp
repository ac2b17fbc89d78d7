// Playing: the queue's effects, the media controls, lyrics and My Wave.
#include <gmock/gmock.h>

#include "app/fixture/scenario.hpp"
#include "i18n/counts.hpp"
#include "support/daemons.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;
using namespace stand_in;
using namespace testing;
using player::PlaybackState;
using test_support::Scenario;
namespace media = player::media;

const Route album = route::Album{known::album};
const msg::PlayWave my_wave{std::string(ym_api::my_wave_id)};

struct PlaybackTest : Test, Scenario {
  PlaybackTest() { sign_in(); }

  const player::PlayQueue& queue() { return state().queue; }
  void press(shortcut::Action action) { run(msg::Shortcut{action}); }

  // Asks for exactly one subscription with this id, so a duplicate counts as false too.
  bool subscribed(std::string_view id) {
    return std::ranges::count(app_subscription(state()), id, &Subscription::id) == 1;
  }
};

TEST(RealPlayback, PlaysOnReportsAndShowsAsStoppedAfterASignOut) {
  // The bus and the sound server are declared before the scenario, so they are up when it starts
  // and outlive it.
  const test_support::PrivateBus bus;
  const test_support::SoundServer sound;
  // Goes through the desktop's own media control tool, so commands and status take the way over
  // the bus.
  const auto playerctl = [](const char* verb) {
    return test_support::execute({{"playerctl", "--player=tulvo", verb}}).output;
  };
  Scenario app({.track_length = 1s}, test_support::Surroundings::Real);
  app.sign_in();
  app.send(player::msg::CycleRepeat{});
  app.send(msg::PlayTracks{app.open(album)});
  // Playback, the service and the bus all answer in their own time here, so the test waits for
  // each result instead of settling once.
  app.turn_until([&] { return !app.service.account().plays.empty(); });
  EXPECT_EQ(app.service.account().plays[0].track, known::track);

  app.turn_until([&] { return playerctl("status") == "Playing\n"; });
  playerctl("play-pause");
  app.turn_until([&] { return app.state().queue.state == PlaybackState::Paused; });
  playerctl("play");
  app.turn_until([&] { return app.state().queue.state == PlaybackState::Playing; });

  // The player stays visible on the bus after the sign-out and must not go on reporting its last
  // state.
  app.run(msg::SignOut{});
  app.turn_until([&] { return playerctl("status") == "Stopped\n"; });
}

TEST_F(PlaybackTest, MediaPlayAndPauseNeverDoTheOpposite) {
  const auto tracks = open(album);
  // Keeps the first track loading. A Play that arrives then must leave it set to play and not work
  // as a toggle, which would pause it.
  service.inject("*/download-info", Hold{});
  send(msg::PlayTracks{tracks});
  send(msg::Media{media::Play{}});
  service.clear_faults();
  settle();
  EXPECT_EQ(queue().state, PlaybackState::Playing);

  // Each command comes once where it changes something and once where it does not. A toggle would
  // fail on the repeats.
  const std::pair<player::MediaCommand, PlaybackState> steps[] = {
      {media::Play{}, PlaybackState::Playing},
      {media::Pause{}, PlaybackState::Paused},
      {media::Pause{}, PlaybackState::Paused},
      {media::Play{}, PlaybackState::Playing}};
  for (const auto& [command, expected] : steps) {
    send(msg::Media{command});
    EXPECT_EQ(queue().state, expected);
  }

  send(msg::PlayTracks{tracks, 5});
  ASSERT_EQ(queue().state, PlaybackState::Loading);
  // Two pauses during loading must not cancel each other, and the track has to be paused still
  // when its audio arrives.
  send(msg::Media{media::Pause{}});
  run(msg::Media{media::Pause{}});
  EXPECT_EQ(queue().state, PlaybackState::Paused);
}

TEST_F(PlaybackTest, ShortcutsActOnTheCurrentTrack) {
  using enum shortcut::Action;
  // Nothing is playing yet, so these shortcuts have no track to act on and must do nothing, not
  // even show a toast.
  press(NowPlaying);
  press(ToggleLike);
  EXPECT_FALSE(state().now_playing || state().toast);

  auto tracks = open(album).items();
  // A known length leaves room for the seeks. They move by 10 seconds: 4 becomes 14, then 4, and
  // the last would reach -6 and stops at 0.
  tracks[0].duration = 60s;
  run(msg::PlayTracks{tracks});
  hear(4s);
  press(SeekForward);
  EXPECT_EQ(queue().position, 14s);
  press(SeekBack);
  press(SeekBack);
  EXPECT_EQ(queue().position, 0s);

  press(ToggleLike);
  EXPECT_THAT(service.account().liked_tracks, Contains(known::track));
  press(ToggleLike);
  EXPECT_THAT(service.account().liked_tracks, Not(Contains(known::track)));

  press(VolumeDown);
  // One step is 0.05, taken from the default of 0.7. The comparison allows for float rounding.
  EXPECT_FLOAT_EQ(state().settings.volume, 0.65f);
  press(NowPlaying);
  EXPECT_TRUE(state().now_playing);
}

TEST_F(PlaybackTest, TheQualitySettingChoosesTheNextDownload) {
  run(msg::SetQuality{ym_api::Quality::Lossless});
  EXPECT_EQ(toast(), "Streaming quality: Lossless. Applies from the next track.");
  run(msg::PlayTracks{open(album)});
  EXPECT_EQ(queue().audio->stream.codec, "flac");
  EXPECT_THAT(queue().prefetch->audio->stream.codec, StartsWith("flac"));

  // The next track was already fetched as FLAC. The change of quality has to discard that copy, or
  // Next would play it.
  run(msg::SetQuality{ym_api::Quality::DataSaver});
  run(player::msg::Next{});
  EXPECT_THAT(queue().audio->stream.codec, Not(StartsWith("flac")));
}

TEST_F(PlaybackTest, QueueingFromAMenuSaysWhatHappened) {
  const auto tracks = open(album);
  run(msg::AddToQueue{tracks[0]});
  EXPECT_EQ(toast(), "Added “Paper Lanterns” to the queue");
  // Adding to an empty queue made this track the current one, so asking for it next is answered
  // with a message and the queue keeps its single entry.
  run(msg::PlayNext{tracks[0]});
  EXPECT_EQ(toast(), "“Paper Lanterns” is already playing");
  EXPECT_EQ(queue().order.size(), 1);
  run(msg::AddToQueue{tracks[1]});
  // Goes in straight after the current track and so ahead of tracks[1], which was added earlier at
  // the end. The skip below therefore lands on tracks[2].
  run(msg::PlayNext{tracks[2]});
  run(msg::SkipFromMenu{});
  EXPECT_TRUE(is_current(state(), tracks[2].id));

  // Neither a failed search nor an empty result may disturb what is playing. The queue is replaced
  // only when there are similar tracks to put in it.
  service.inject("*/similar", error(400), 1);
  run(msg::PlaySimilar{tracks[0]});
  EXPECT_EQ(toast(), "Couldn't find similar tracks. Try again.");
  send(msg::SimilarLoaded{tracks[0], ym_api::TrackList{}});
  EXPECT_EQ(toast(), "Yandex has no similar tracks for “Paper Lanterns”");
  EXPECT_TRUE(is_current(state(), tracks[2].id));
  run(msg::PlaySimilar{tracks[0]});
  EXPECT_EQ(toast(),
            "Playing " + i18n::plural_tracks(queue().order.size()) + " like “Paper Lanterns”");
}

TEST_F(PlaybackTest, LyricsLoadOnlyWhileTheyCanBeSeenAndOnlyOnce) {
  run(msg::PlayTracks{open(album)});
  run(msg::ToggleDrawer{PanelTab::Queue});
  // The panel is open but shows the queue, so no lyrics have been asked for.
  EXPECT_THAT(state().lyrics, IsEmpty());

  service.inject("*", Drop{});
  run(msg::ToggleDrawer{PanelTab::Lyrics});
  service.clear_faults();
  // Opening a second view of the same lyrics must not repeat the failed request, although the
  // service answers again. Only an explicit retry does.
  run(msg::ShowNowPlaying{true});
  EXPECT_TRUE(current_lyrics(state()).error());
  run(msg::RetryLyrics{});
  EXPECT_THAT(current_lyrics(state()).value(),
              Pointee(Optional(Field(&ym_api::Lyrics::synced, true))));

  // The lyrics are in view, so those of the next track load without being asked for. This track
  // has a text without times.
  run(player::msg::Next{});
  EXPECT_THAT(current_lyrics(state()).value(),
              Pointee(Optional(Field(&ym_api::Lyrics::synced, false))));
}

TEST_F(PlaybackTest, ThePanelScrollsOnceToEachLine) {
  const auto tracks = open(album);
  run(msg::PlayTracks{tracks});
  const std::vector<ym_api::LyricLine> lines{{1s, "a"}, {std::nullopt, "b"}, {2s, "c"}, {3s, "d"}};
  send(msg::LyricsLoaded{tracks[0].id, ym_api::Lyrics{.lines = lines, .synced = true}});
  send(msg::ToggleDrawer{PanelTab::Lyrics});
  // At 999ms no line has begun. Line a begins at 1000ms and c at 2000ms, and the positions in
  // between stay within a line, so five updates make two scrolls. Line b has no time and is never
  // the current one.
  for (const auto position : {999ms, 1000ms, 1500ms, 2000ms, 2250ms}) hear(position);
  EXPECT_THAT(window.actions, ElementsAre("snap lyrics 0", "snap lyrics 0.5"));

  send(msg::ToggleDrawer{PanelTab::Lyrics});
  // Line c has been current since 2000ms. Closing the panel, playing on and opening it again must
  // add exactly one scroll, so that the reopened panel shows the right place.
  hear(2500ms);
  send(msg::ToggleDrawer{PanelTab::Lyrics});
  hear(2750ms);
  EXPECT_THAT(window.actions, SizeIs(3));
}

TEST_F(PlaybackTest, TuningMyWaveRestartsItWithTheNewSettings) {
  const ym_api::WaveSettings calm{.mood = ym_api::WaveMood::Calm};
  run(my_wave);
  service.inject("*/settings3", error(400), 1);
  run(msg::SetWaveSettings{calm});
  // The service refused the change, so the settings shown go back to the defaults and no new
  // session begins.
  EXPECT_EQ(shown_wave_settings(state().wave_page), ym_api::WaveSettings{});

  send(msg::SetWaveSettings{calm});
  // Checked before the answer arrives: a choice is shown at once and taken back only if it fails.
  EXPECT_EQ(shown_wave_settings(state().wave_page), calm);
  settle();
  run(msg::PlayWave{"genre:indie"});
  // A genre's wave is playing now, so setting My Wave's settings must not start another session.
  run(msg::SetWaveSettings{calm});

  const auto sessions = service.account().sessions;
  // The three are the first wave, its restart with the calm mood, and the genre. The refused
  // change and the last one add none.
  ASSERT_THAT(sessions, SizeIs(3));
  EXPECT_THAT(sessions[1].seeds, Contains(HasSubstr("calm")));
  EXPECT_THAT(sessions[2].seeds, ElementsAre("genre:indie"));
}

TEST_F(PlaybackTest, NoTimerRunsWithoutAReason) {
  // With nothing playing and nothing to animate or hide, no timer may wake the application.
  EXPECT_THAT(app_subscription(state()), Each(Field(&Subscription::id, Not(EndsWith("tick")))));
  run(my_wave);
  EXPECT_TRUE(subscribed("wave tick"));
  // The wave's timer needs both playback and a page that shows the wave: pausing stops it, and so
  // does going to the chart while the music plays.
  run(player::msg::Toggle{});
  EXPECT_FALSE(subscribed("wave tick"));
  run(player::msg::Toggle{});
  run(msg::Navigate{route::Chart{}});
  EXPECT_FALSE(subscribed("wave tick"));

  // A newly loaded cover starts its timer, and the next tick with nothing left to do ends it.
  send(msg::CoverLoaded{"cover", base::SharedBytes("bytes")});
  EXPECT_TRUE(subscribed("cover tick"));
  send(msg::CoversTick{});
  EXPECT_FALSE(subscribed("cover tick"));

  // The times are set by hand, so the test need not wait. A toast stamped in the future outlives
  // the tick, and one shown 4 seconds ago is removed, which also ends its timer.
  state().toast = Toast{"shown", Clock::now() + 1h};
  send(msg::ToastTick{});
  EXPECT_TRUE(subscribed("toast tick"));
  state().toast->shown_at = Clock::now() - 4s;
  send(msg::ToastTick{});
  EXPECT_FALSE(subscribed("toast tick"));
}

}  // namespace
}  // namespace app
