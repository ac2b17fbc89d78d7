// What a change costs in a real window, drawn in software at 1280 × 800.
#include "gallery.hpp"
#include "stage.hpp"

namespace {

using namespace std::chrono_literals;
using bench::Cost;
using gallery::Message;
using gallery::State;
using Stage = bench::Stage<State, Message>;
using Subscription = toolkit::Subscription<Message>;

constexpr int steps = 60;

// Both lambdas capture by value because they go into the returned Stage, which outlives the
// parameters. With `animated` set, a 33 ms timer sends "tick", about 30 messages a second; without
// it the stage has no subscriptions.
Stage staged(std::size_t rows, bool animated) {
  const auto subscription = [animated](const State&) -> std::vector<Subscription> {
    if (!animated) return {};
    return {Subscription::to("wave", toolkit::timer(33ms), [](auto) { return Message{"tick"}; })};
  };
  const auto boot = [rows] { return std::pair(State{.rows = rows}, toolkit::Task<Message>()); };
  return Stage({boot, gallery::update, subscription}, gallery::presentation());
}

struct ListCosts {
  Cost scroll;
  Cost update;
};

// One stage serves both measurements, so the updates start from the list as the scrolling left it.
ListCosts measure_list(std::size_t rows) {
  Stage stage = staged(rows, false);
  const Cost scroll = stage.cost(steps, [&](int) { stage.scroll(); });
  return {scroll, stage.cost(steps, [&](int step) {
            // The value alternates, 0.6 on even steps and 0.3 on odd ones, so no step repeats the
            // message before it.
            stage.post({"volume", step % 2 ? "0.3" : "0.6"});
          })};
}

void report_lists() {
  measure_list(100);  // Fills Qt's glyph caches, which would count against the first list.
  const ListCosts few = measure_list(100);
  const ListCosts many = measure_list(10'000);
  bench::report("scroll step, 10,000 rows: layout and reconcile", many.scroll.until_reconciled,
                "ms", 2);
  // The lists differ in length by a factor of 100, so a ratio near 1 means that the cost does not
  // grow with the rows.
  bench::report("  against 100 rows", many.scroll.until_reconciled / few.scroll.until_reconciled,
                "x", 1.5);
  bench::report("  with drawing", many.scroll.with_drawing, "ms");
  bench::report("update, 10,000 rows: view, layout and reconcile", many.update.until_reconciled,
                "ms", 2);
  bench::report("  against 100 rows", many.update.until_reconciled / few.update.until_reconciled,
                "x", 1.5);
  bench::report("  with drawing", many.update.with_drawing, "ms");
}

void report_frames() {
  Stage stage = staged(100, false);
  stage.post({"nothing"});
  bench::report("frames for a message that changes nothing", stage.run_for(300ms), "", 0);
  // All 100 are posted before the stage runs, so the count shows how far they share frames.
  for (int count = 0; count < 100; ++count) stage.post({"tick"});
  bench::report("frames for 100 messages at once", stage.run_for(300ms), "", 1);
}

void report_wave() {
  // Held as a double, so that the divisions below keep their fractions.
  constexpr std::chrono::duration<double, std::milli> time = 4s;
  Stage stage = staged(100, true);
  const double start = bench::now_ms(CLOCK_PROCESS_CPUTIME_ID);
  const int frames = stage.run_for(std::chrono::round<std::chrono::milliseconds>(time));
  // Processor time of the whole process over the time run: 200 ms spent in 4000 ms is 5 %.
  bench::report("the wave", (bench::now_ms(CLOCK_PROCESS_CPUTIME_ID) - start) / time.count() * 100,
                "% of a core", 15);
  // 120 frames in 4000 ms are 30 a second.
  bench::report("  at", frames / time.count() * 1000, "frames a second");
}

}  // namespace

int main() {
  // Declared before the display, so it is in place when the display starts and is destroyed after
  // it.
  const test_support::ThrowAwayHome home;
  const bench::Display display(gallery::window_settings().fonts);
  report_lists();
  report_frames();
  report_wave();
}
