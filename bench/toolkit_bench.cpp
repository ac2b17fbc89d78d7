// What a change costs in a real window, drawn in software at 1280 × 800.
#include <QEventLoop>
#include <QFontDatabase>

#include "gallery.hpp"
#include "report.hpp"
#include "support/daemons.hpp"
#include "toolkit/quick/convert.hpp"
#include "toolkit/quick/main_window.hpp"
#include "toolkit/quick/platform.hpp"

namespace {

using namespace std::chrono_literals;
using gallery::Message;
using gallery::State;
using Subscription = toolkit::Subscription<Message>;

constexpr int steps = 60;

double cpu_now() {
  return bench::now_ms(CLOCK_PROCESS_CPUTIME_ID);
}

struct Cost {
  double until_reconciled;
  double with_drawing;
};

class Stage {
public:
  Stage(std::size_t rows, bool animated) {
    const toolkit::Program<State, Message> program{
        .boot = [rows] { return std::pair(State{.rows = rows}, toolkit::Task<Message>()); },
        .update = gallery::update,
        .subscription = [animated](const State&) { return subscriptions(animated); }};
    QObject::connect(&window_, &QQuickWindow::afterSynchronizing,
                     [this] { reconciled_ = cpu_now(); });
    QObject::connect(&window_, &QQuickWindow::frameSwapped, [this] { ++frames_; });
    window_.resize(1280, 800);
    window_.start([&](toolkit::Window& window, std::function<void()> wake) {
      auto made = std::make_unique<toolkit::quick::LoopApplication<State, Message>>(
          program, gallery::presentation(), window, std::move(wake));
      application_ = made.get();
      return made;
    });
    run_for(500ms);
  }

  void post(Message message) { application_->post(std::move(message)); }

  void scroll() {
    const QPointF at(700, 600);
    QWheelEvent notch(at, at, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window_, &notch);
  }

  Cost cost(const std::function<void(int)>& change) {
    std::vector<double> until_reconciled;
    std::vector<double> with_drawing;
    for (int step = 0; step < steps; ++step) {
      const double start = cpu_now();
      change(step);
      for (const int before = frames_; frames_ == before;) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      }
      until_reconciled.push_back(reconciled_ - start);
      with_drawing.push_back(cpu_now() - start);
    }
    return {bench::median(until_reconciled), bench::median(with_drawing)};
  }

  // Returns the number of frames drawn.
  int run_for(std::chrono::milliseconds time) {
    const int before = frames_;
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    return frames_ - before;
  }

private:
  static std::vector<Subscription> subscriptions(bool animated) {
    if (!animated) return {};
    return {Subscription::to("wave", toolkit::timer(33ms), [](auto) { return Message{"tick"}; })};
  }

  double reconciled_ = 0;
  int frames_ = 0;
  toolkit::quick::MainWindow window_;
  toolkit::quick::Application* application_ = nullptr;
};

struct ListCosts {
  Cost scroll;
  Cost update;
};

ListCosts measure_list(std::size_t rows) {
  Stage stage(rows, false);
  const Cost scroll = stage.cost([&](int) { stage.scroll(); });
  return {scroll, stage.cost([&](int step) { stage.post({"volume", step % 2 ? "0.3" : "0.6"}); })};
}

void report_lists() {
  const ListCosts few = measure_list(100);
  const ListCosts many = measure_list(10'000);
  bench::report("scroll step, 10,000 rows: layout and reconcile", many.scroll.until_reconciled,
                "ms", 2);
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
  Stage stage(100, false);
  stage.post({"nothing"});
  bench::report("frames for a message that changes nothing", stage.run_for(300ms), "", 0);
  for (int count = 0; count < 100; ++count) stage.post({"tick"});
  bench::report("frames for 100 messages at once", stage.run_for(300ms), "", 1);
}

void report_wave() {
  constexpr std::chrono::duration<double, std::milli> time = 4s;
  Stage stage(100, true);
  const double start = cpu_now();
  const int frames = stage.run_for(std::chrono::round<std::chrono::milliseconds>(time));
  bench::report("the wave", (cpu_now() - start) / time.count() * 100, "% of a core", 15);
  bench::report("  at", frames / time.count() * 1000, "frames a second");
}

}  // namespace

int main() {
  const test_support::ThrowAwayHome home;
  const test_support::XServer server;
  const test_support::ScopedVariable software("QT_QUICK_BACKEND", "software");
  const auto platform = toolkit::quick::Platform::open("bench").value();
  for (const std::string_view font : gallery::window_settings().fonts) {
    QFontDatabase::addApplicationFontFromData(toolkit::quick::borrow_bytes(font));
  }
  report_lists();
  report_frames();
  report_wave();
}
