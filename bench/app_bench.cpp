// What the update costs with a small library and with a very large one.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/program.hpp"
#include "report.hpp"
#include "support/environment.hpp"

namespace {

using namespace app;
using namespace std::chrono_literals;

// An odd count, since the median takes the sample at index 15 / 2 = 7, which has seven on either
// side.
constexpr int rounds = 15;
constexpr int reports_per_round = 20'000;

// As the loop does it, but no task is started.
void handle(App& state, const Message& message) {
  // The state changes first and the subscriptions are then worked out from the new state. Both
  // results go to DoNotOptimize, or the compiler could drop work whose result nobody reads.
  auto task = update_entry(state, message);
  auto subscriptions = app_subscription(state);
  bench::DoNotOptimize(task);
  bench::DoNotOptimize(subscriptions);
}

// The number goes into the id, the artist, the album and the cover, so tracks with different
// numbers share none of them.
ym_api::TrackSummary made_up_track(std::size_t number) {
  return {.id = std::to_string(number),
          .title = "A title of an ordinary length",
          .artists = {{"An artist with a name", number}},
          .album = ym_api::AlbumRef{number, "An album of an ordinary length"},
          .duration = 3min,
          .cover_uri = "covers.example/" + std::to_string(number) + "/%%"};
}

// Signed in, with every liked track queued and the middle one playing.
App playing(std::size_t liked_count) {
  std::vector<ym_api::TrackSummary> made;
  for (std::size_t number = 0; number < liked_count; ++number) {
    made.push_back(made_up_track(number));
  }
  const ym_api::TrackList tracks(std::move(made));

  App state = app_boot().first;
  state.session = phase::SignedIn{};
  // The order matters: PlayTracks comes before the two player messages, which read the queue's
  // generation from the state that it leaves. With 100 tracks, playing starts at index 50.
  handle(state, msg::LikedLoaded{tracks});
  handle(state, msg::PlayTracks{tracks, liked_count / 2});
  handle(state, player::msg::Fetched{state.queue.generation, ym_api::Audio{}});
  handle(state, player::msg::Engine{player::event::Loaded{state.queue.generation, 3min}});
  // Stops the run if the messages above no longer lead to playing, since the figures would then
  // describe another path through the update.
  if (state.queue.state != player::PlaybackState::Playing) std::abort();
  return state;
}

double position_report_us(App& state) {
  const auto report = [&] {
    for (int i = 0; i < reports_per_round; ++i) {
      const player::event::Position step{state.queue.generation, state.queue.position + 250ms};
      handle(state, player::msg::Engine{step});
    }
  };
  // From milliseconds a round to microseconds a report: 40 ms would be 40 * 1000 / 20,000 = 2 µs.
  return bench::cpu_ms(1, report) * 1e3 / reports_per_round;
}

}  // namespace

int main() {
  const test_support::ThrowAwayHome home;
  auto small = playing(100);
  auto large = playing(10'000);

  // In turns, so that the load on the machine falls on both alike.
  std::vector<double> costs;
  std::vector<double> ratios;
  for (int round = 0; round < rounds; ++round) {
    costs.push_back(position_report_us(large));
    ratios.push_back(costs.back() / position_report_us(small));
  }
  bench::report("update: a position report, 10,000 tracks liked and queued", bench::median(costs),
                "µs");
  bench::report("update: a position report, 10,000 tracks against 100", bench::median(ratios), "×",
                1.5);

  // The library's numbers end at 9,999, so this track is not in it. The first run therefore likes
  // it, the next unlikes it, and so on, and the library's size stays within one of 10,000.
  const auto track = made_up_track(20'000);
  const auto toggle_like = [&] {
    handle(large, msg::LikeTrack{track, !is_liked(large, track.id)});
  };
  bench::report("update: a like, 10,000 tracks liked", bench::cpu_ms(rounds, toggle_like), "ms");
}
