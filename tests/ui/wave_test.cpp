// My Wave: its hero, its drawing, its tuning and the other stations.
#include "ui/pages.hpp"
#include "ui/widgets/wave_canvas.hpp"

namespace ui {
namespace {

namespace msg = app::msg;
namespace route = app::route;
using player::PlaybackState;
using testing::ElementsAre;
using testing::IsEmpty;
using ym_api::WaveSettings;

using Wave = PageTest;

// Sets the player queue or the wave page state by hand, renders the window, clicks by visible text
// and compares the messages sent. Assigning to `app` changes nothing on the screen, so `open` or
// `show` has to follow each change before the next check. The last test skips the window and
// samples the points of the wave drawing itself.
const std::string my_wave(ym_api::my_wave_id);

TEST_F(Wave, TheButtonStartsMyWaveOrElseTogglesIt) {
  const std::tuple<std::string, PlaybackState, const char*, const char*> cases[] = {
      {"genre:rock", PlaybackState::Playing, "Play My Wave", R"(PlayWave("user:onyourwave"))"},
      {my_wave, PlaybackState::Loading, "Pause", "Player(Toggle)"},
      {my_wave, PlaybackState::Playing, "Pause", "Player(Toggle)"},
      {my_wave, PlaybackState::Paused, "Resume", "Player(Toggle)"},
      {my_wave, PlaybackState::Ended, "Resume", "Player(Toggle)"},
  };
  for (const auto& [station, state, title, message] : cases) {
    app.queue.station = player::Station{station};
    app.queue.state = state;
    // Loading wants sound before any is heard, which is why its button already reads Pause; Paused
    // and Ended want none and read Resume.
    app.queue.wants_sound = state == PlaybackState::Loading || state == PlaybackState::Playing;
    open(route::Home{});
    EXPECT_THAT(click(title), ElementsAre(message));
  }
}

TEST_F(Wave, AChipChangesItsOwnSettingAndNoneReactsWhileThatIsSaved) {
  app.wave_page.settings = WaveSettings{.mood = ym_api::WaveMood::Calm};
  open(route::Wave{});
  EXPECT_THAT(click("Calm"), IsEmpty());
  // The message carries the whole settings, so the Calm mood set earlier has to travel along with
  // the new language.
  const WaveSettings chosen = only<msg::SetWaveSettings>(screen.click("Foreign")).settings;
  EXPECT_EQ(chosen, (WaveSettings{.mood = ym_api::WaveMood::Calm,
                                  .language = ym_api::WaveLanguage::Foreign}));

  // `settings` still holds the mood alone, so the accent on Foreign and the text below can only
  // come from `saving`.
  app.wave_page.saving = chosen;
  show();
  EXPECT_EQ(screen.text("Foreign").color, palette().on_accent);
  EXPECT_THAT(click("Sad"), IsEmpty());
  EXPECT_TRUE(screen.shows("Tuned to: calm mood, any tracks, foreign language."));
  i18n::ui_russian = true;
  show();
  EXPECT_TRUE(
      screen.shows("Настроено: настроение — спокойное, характер — не важно, язык — иностранный."));
}

TEST_F(Wave, MyWaveIsNotAmongTheOtherStations) {
  const ym_api::StationSummary itself{my_wave, "Itself"};
  // A list with My Wave as its only entry must count as empty, so the entry has to be filtered out
  // before the page decides which text to show.
  app.wave_page.stations = app::StationList(std::vector{itself});
  open(route::Wave{});
  EXPECT_TRUE(screen.shows("No other stations suggested right now."));

  app.wave_page.stations = app::StationList({itself, {"genre:jazz", "Jazz"}});
  show();
  EXPECT_FALSE(screen.shows("Itself"));
  EXPECT_EQ(only<msg::PlayWave>(screen.click("Jazz")).station, "genre:jazz");
}

TEST(WaveCanvas, StrokesReachTheRightEdgeAndFollowPhaseAndEnergy) {
  const auto last_stroke = [](float width, float phase, float energy) {
    return wave_visual({toolkit::white, phase, energy}, {width, 200}).at(13);
  };
  EXPECT_EQ(last_stroke(600, 0, 1).points.back().x, 600);
  // The two widths fit points 6 apart: 600 takes 100 steps, while 601 needs a 101st and so ends at
  // 606, past the edge instead of short of it.
  EXPECT_EQ(last_stroke(601, 0, 1).points.back().x, 606);
  EXPECT_NEAR(last_stroke(600, 0, 1).points[0].y, 131.15, 0.01);
  EXPECT_NEAR(last_stroke(600, 2, 0.45f).points[50].y, 115.07, 0.01);
}

}  // namespace
}  // namespace ui
