// What the real update and views cost with a large library, against a small one.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/program.hpp"
#include "stage.hpp"
#include "stand_in/media/covers.hpp"
#include "style/assets.hpp"
#include "ui/views/main_view.hpp"
#include "ui/widgets/cover.hpp"

namespace {

using namespace std::chrono_literals;
namespace route = app::route;
using app::App;
using bench::Cost;
using Stage = bench::Stage<App, app::Message>;

constexpr int steps = 30;  // So many notches of the wheel stay inside the shortest list.
constexpr int rounds = 4;
constexpr std::size_t cover_count = 50;
constexpr std::size_t cached_albums = 30;
// The owner here is also the uid of the signed-in account in `listening`, which is what makes the
// playlist the user's own.
constexpr ym_api::PlaylistKey own_playlist{1, 3};

// Numbers wrap at `cover_count`, so 7 and 57 share a cover and a large library needs no more than
// 50 pictures. fmt gives `%` no meaning, so 57 yields "covers.test/7/%%" with both signs kept.
ym_api::CoverUri cover_uri(std::size_t number) {
  return fmt::format("covers.test/{}/%%", number % cover_count);
}

// Draws every cover in the small and the large size, 100 pictures in all, and files each under its
// sized address. Albums and tracks take their addresses from `cover_uri` too, so these entries
// match them.
app::CoverCache loaded_covers() {
  app::CoverCache covers;
  for (std::size_t number = 0; number < cover_count; ++number) {
    for (const int side : {ui::small_cover, ui::large_cover}) {
      const base::SharedBytes bytes(stand_in::draw_cover(std::to_string(number), side).bytes);
      covers.loaded.emplace(*ym_api::cover_url_sized(cover_uri(number), side), bytes);
    }
  }
  return covers;
}

// Everything follows from the id, so the same id gives the same album wherever it is built. The
// artist shares the album's number.
ym_api::AlbumSummary album(std::size_t id) {
  return {.id = id,
          .title = fmt::format("The Album Number {}", id),
          .artists = {{fmt::format("Somebody {}", id), id}},
          .year = 2020,
          .cover_uri = cover_uri(id)};
}

// Covers the ids from `first` up to but not including `first + count`: `tracks(100, 14)` gives 100
// to 113. Each track sits on the album of its own number, and lasts between 3:00 and 4:39.
ym_api::TrackList tracks(std::size_t first, std::size_t count) {
  std::vector<ym_api::TrackSummary> list;
  for (std::size_t id = first; id < first + count; ++id) {
    const ym_api::AlbumSummary from = album(id);
    list.push_back({.id = std::to_string(id),
                    .title = fmt::format("A Song With the Number {}", id),
                    .artists = from.artists,
                    .album = {{id, from.title}},
                    .duration = 3min + std::chrono::seconds(id % 100),
                    .cover_uri = from.cover_uri});
  }
  return list;
}

// The liked tracks are shown and playing. They are also an own playlist, whose page is cached.
App listening(std::size_t track_count) {
  // Drawn on the first call and copied into each App after that, so that later rounds do not draw
  // the pictures again.
  static const app::CoverCache covers = loaded_covers();
  // Needs at least one track, because playback starts at index 0 and the duration is read from
  // `liked[0]`.
  const ym_api::TrackList liked = tracks(0, track_count);
  App app;
  app.session = app::phase::SignedIn{.account = {.uid = own_playlist.owner, .name = "Vera"}};
  app.covers = covers;
  app.navigation.current = route::Collection{};
  app.collection.liked = app::prepare_liked(liked);
  app.page_cache[route::Playlist{own_playlist}] =
      ym_api::DetailPage(ym_api::page::Playlist{{{.id = own_playlist, .title = "All"}}, liked});
  app.queue.order = player::PlayOrder(liked, 0);
  app.queue.state = player::PlaybackState::Playing;
  app.queue.duration = liked[0].duration;
  app.queue.listen = player::Listen{};
  return app;
}

// The subscriptions are worked out but not started: the benchmark stands in for the engine.
Stage staged(App app) {
  // The work on subscriptions belongs to the cost of an update, so its result is kept from being
  // optimised away. The empty list returned instead leaves nothing to run.
  const auto subscription = [](const App& state) {
    bench::DoNotOptimize(app::app_subscription(state));
    return std::vector<app::Subscription>();
  };
  const auto background = [](const App& state) {
    return style::theme_palette(state.theme).background;
  };
  // The boot lambda refers to the parameter and moves the state out of it, so it can be called
  // once, and not after `staged` has returned.
  return Stage(
      {[&] { return std::pair(std::move(app), app::Task()); }, app::update_entry, subscription},
      {ui::app_view, app::app_title, background});
}

// The liked list and the playlist page are both filled by `listening`, so either route shows its
// tracks without loading.
Stage showing_tracks(const app::Route& route, std::size_t count) {
  App app = listening(count);
  app.navigation.current = route;
  return staged(std::move(app));
}

// The route stays on the collection and the tab picks the albums. A single track is enough here,
// since it is needed just to have something playing.
Stage showing_albums(std::size_t count) {
  std::vector<ym_api::AlbumSummary> albums;
  for (std::size_t id = 0; id < count; ++id) albums.push_back(album(id));
  App app = listening(1);
  app.collection.albums = app::AlbumList(albums);
  app.collection.tab = app::LibraryTab::Albums;
  return staged(std::move(app));
}

// Posts 1 s, 2 s and so on up to 30 s. Every step moves the position, and none reaches the end of
// a track, as the shortest lasts three minutes.
Cost position_ticks(Stage stage) {
  return stage.cost(steps, [&](int step) {
    stage.post(player::msg::Engine{player::event::Position{.position = (step + 1) * 1s}});
  });
}

Cost scroll_steps(Stage stage) {
  return stage.cost(steps, [&](int) { stage.scroll(); });
}

// The two sizes take turns, and the best round of each counts, so that neither cold glyph caches
// nor a busy moment of the machine count against one of them.
void compare(std::string_view what, std::size_t many, std::size_t few,
             const std::function<Cost(std::size_t)>& measure) {
  std::vector<Cost> of_many, of_few;
  for (int round = 0; round < rounds; ++round) {
    // Each call to `measure` builds a fresh stage, so no round starts from where another one
    // scrolled to.
    of_few.push_back(measure(few));
    of_many.push_back(measure(many));
  }
  // Rounds are ranked by the time until reconciled. The drawing time reported below comes from
  // that same round, and need not be the lowest of the four.
  const Cost large = std::ranges::min(of_many, {}, &Cost::until_reconciled);
  const Cost small = std::ranges::min(of_few, {}, &Cost::until_reconciled);
  bench::report(fmt::format("{}: update, view, layout and reconcile", what), large.until_reconciled,
                "ms", 2);
  // With 10,000 against 100 tracks, 3 ms and 2 ms give 1.5, although the list is 100 times as
  // long.
  bench::report(fmt::format("  against {}", few), large.until_reconciled / small.until_reconciled,
                "x", 1.5);
  bench::report("  with drawing", large.with_drawing, "ms");
}

// Measures the same route twice: once with the playing position moving while the list stays put,
// and once with the list scrolling.
void report_tracks(std::string_view list, const app::Route& route) {
  compare(fmt::format("position tick, {}", list), 10'000, 100,
          [&](std::size_t count) { return position_ticks(showing_tracks(route, count)); });
  compare(fmt::format("scroll step, {}", list), 10'000, 100,
          [&](std::size_t count) { return scroll_steps(showing_tracks(route, count)); });
}

void report_albums() {
  compare("scroll step, 2,000 albums", 2000, 50,
          [](std::size_t count) { return scroll_steps(showing_albums(count)); });
}

// Each album is seen for the first time, so none of its texts has been drawn before.
void report_switching() {
  App app = listening(10'000);
  for (std::size_t id = 0; id < cached_albums; ++id) {
    // The track ids start at 100 for album 0, at 200 for album 1 and so on. With 14 tracks each,
    // no two albums share a title.
    app.page_cache[route::Album{id}] =
        ym_api::DetailPage(ym_api::page::Album{{album(id)}, tracks(100 * (id + 1), 14)});
  }
  Stage stage = staged(std::move(app));
  // Takes one step per cached album, so each is opened once. More steps than `cached_albums` would
  // ask for pages that are not in the cache.
  const Cost albums = stage.cost(cached_albums, [&](int step) {
    stage.post(app::msg::Navigate{route::Album{static_cast<std::size_t>(step)}});
  });
  bench::report("switching to a cached album, until on screen", albums.until_on_screen, "ms", 50);
  // Step 0 leaves the last album for the collection. From then on the two lists alternate, and
  // both hold the same 10,000 tracks.
  const Cost lists = stage.cost(steps, [&](int step) {
    const app::Route routes[] = {route::Collection{}, route::Playlist{own_playlist}};
    stage.post(app::msg::Navigate{routes[step % 2]});
  });
  bench::report("switching between lists of 10,000, until on screen", lists.until_on_screen, "ms",
                50);
}

}  // namespace

// The throw-away home comes first, so that it exists before the display and the stages, and
// outlasts them.
int main() {
  const test_support::ThrowAwayHome home;
  const bench::Display display(style::font_files());
  report_tracks("10,000 liked", route::Collection{});
  report_tracks("playlist of 10,000", route::Playlist{own_playlist});
  report_albums();
  report_switching();
}
