// The real program, drawn in software and measured from outside: its start, its memory and its
// share of a core. The end-to-end fixture gives it a desktop and a service.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "base/files.hpp"
#include "e2e/journey.hpp"
#include "e2e/places.hpp"
#include "report.hpp"

namespace bench {
namespace {

using namespace std::chrono_literals;
using namespace e2e;

constexpr auto caret_blinks_for = 5s;

class Program : public Journey {
protected:
  explicit Program(const stand_in::Options& options = {}) : Journey(options) { traced = false; }

  double resident_mb() const { return memory_mb("VmRSS", std::to_string(program->id())); }

  double core_percent(std::chrono::milliseconds period) const {
    clockid_t clock{};
    clock_getcpuclockid(program->id(), &clock);
    const double before = now_ms(clock);
    std::this_thread::sleep_for(period);
    return 100 * (now_ms(clock) - before) / static_cast<double>(period.count());
  }

  void report_idle(std::string_view what) const {
    report(what, core_percent(10s), "% of a core", 0.1);
  }

  void report_playing(std::string_view what) const {
    report(what, core_percent(10s), "% of a core", 3);
  }

  // Until what the last action began is done.
  void settle() {
    constexpr double busy_percent = 30;
    await_that("quiet", [&] { return core_percent(1s) < busy_percent; });
    std::this_thread::sleep_for(1s);
  }

  void await_sign_in_screen() { await_color(color::accent, place::around(place::get_code)); }

  double ms_to_mapped_window(const char* path) {
    program.reset();
    return wall_ms(1, [&] { display.await_mapping([&] { launch({{path}}); }); });
  }
};

TEST_F(Program, Starts) {
  std::vector<double> empty, mapped, drawn, ratios;
  for (int round = 0; round < 15; ++round) {
    empty.push_back(ms_to_mapped_window(EMPTY_WINDOW));
    mapped.push_back(ms_to_mapped_window(TULVO));
    drawn.push_back(mapped.back() + wall_ms(1, [&] { await_sign_in_screen(); }));
    ratios.push_back(mapped.back() / empty.back());
  }
  report("start to a mapped window, empty Qt Quick", median(empty), "ms");
  report("start to a mapped window", median(mapped), "ms");
  report("start to a mapped window, against the empty one", median(ratios), "x", 1.5);
  report("start to the sign-in screen, drawn", median(drawn), "ms");

  settle();
  report("resident on the sign-in screen", resident_mb(), "MB", 85);
}

// Signed in, on the page of 10,000 liked tracks.
class Library : public Program {
protected:
  Library() : Program({.liked_tracks = 10'000, .track_length = 4min}) {
    std::erase_if(tracks_, [&](stand_in::Id id) { return !service.track(id).available; });
    store_credentials();
    start();
    await_color(color::accent, place::around(place::play_my_wave));
    press({"ctrl+4"});
    await_color(color::accent, place::around(place::play_liked));
    settle();
  }

  void play() {
    offer(0);
    offer(1);
    click(place::play_liked);
    await_track();
  }

  void skip(int count) {
    for (int skipped = 0; skipped < count; ++skipped) {
      service.deliver(tracks_[current_], {});
      service.clear_requests();
      offer(++current_ + 1);
      press({"ctrl+Right"});
      await_track();
    }
  }

  // The files offered have this many lengths, in turn.
  static constexpr int lengths = 5;

private:
  // Composing every track would take too long, so each is from 60% to 100% of the same one.
  void offer(int index) {
    const std::size_t size = music_.size() / 10 * (10 - index % lengths);
    service.deliver(tracks_[index], {.bytes = music_.substr(0, size)});
  }

  // The following track is fetched once the current one has loaded.
  void await_track() {
    const auto file = fmt::format("/get-mp3/*/{}/mp3-320", tracks_[current_ + 1]);
    await_that(file, [&] { return !service.requests(file).empty(); });
  }

  std::vector<stand_in::Id> tracks_ = service.account().liked_tracks;
  const std::string music_ = service.file(stand_in::known::track, stand_in::Format::Mp3, 320);
  int current_ = 0;
};

// Each cover that has been shown: its file, and its pixels in the player bar.
double covers_mb() {
  constexpr int pixel_bytes = 52 * 52 * 4;
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(*base::cache_folder() / "covers")) {
    bytes += file.file_size() + pixel_bytes;
  }
  return static_cast<double>(bytes) / (1 << 20);
}

TEST_F(Library, RestsAndPlays) {
  report_idle("idle, signed in");

  play();
  settle();
  report_playing("playing");
  report("resident with 10,000 liked tracks, playing", resident_mb(), "MB", 130);

  skip(4 * lengths);
  settle();
  const double before = resident_mb() - covers_mb();
  skip(200);
  settle();
  // No growth, within what the allocator's free lists vary by.
  report("growth across 200 track changes, less the covers", resident_mb() - covers_mb() - before,
         "MB", 1);
  report("resident after them", resident_mb(), "MB", 130);

  press({"ctrl+p"});
  settle();
  report_playing("playing, on Now Playing");

  press({"Escape", "space"});
  settle();
  report_idle("idle, paused");

  press({"ctrl+f"});
  std::this_thread::sleep_for(caret_blinks_for);
  settle();
  report_idle("idle, with the caret in the search field");

  press({"Escape", "ctrl+1"});
  click(place::play_my_wave);
  await_that("My Wave", [&] {
    return !service.account().feedback.empty() &&
           service.account().feedback.back().type == "trackStarted";
  });
  settle();
  report("playing My Wave, which is animated", core_percent(5s), "% of a core");
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  const test_support::ThrowAwayHome home;
  const test_support::ScopedVariable backend("QT_QUICK_BACKEND", "software");
  GTEST_FLAG_SET(brief, true);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
