// A program in a real window, drawn in software at 1280 × 800, and what a change costs there.
#pragma once

#include <QEventLoop>
#include <QFontDatabase>
#include <chrono>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "report.hpp"
#include "support/daemons.hpp"
#include "toolkit/quick/convert.hpp"
#include "toolkit/quick/main_window.hpp"
#include "toolkit/quick/platform.hpp"

namespace bench {

// What has to exist while there is a stage.
class Display {
public:
  // The members are made before this body runs, so the platform is already open when the fonts are
  // added.
  explicit Display(const std::vector<std::string_view>& fonts) {
    for (const std::string_view font : fonts) {
      QFontDatabase::addApplicationFontFromData(toolkit::quick::borrow_bytes(font));
    }
  }

private:
  // The order counts: the platform is opened last, when the X server is running and the variable
  // that selects the software renderer is set. They are undone in reverse, so the platform closes
  // first.
  test_support::XServer server_;
  test_support::ScopedVariable software_{"QT_QUICK_BACKEND", "software"};
  std::unique_ptr<toolkit::quick::Platform> platform_ =
      toolkit::quick::Platform::open("bench").value();
};

// Medians, in milliseconds.
struct Cost {
  double until_reconciled;  // of processor time
  double with_drawing;      // of processor time
  double until_on_screen;   // by the clock
};

template <class State, class Message>
class Stage {
public:
  Stage(const toolkit::Program<State, Message>& program,
        const toolkit::quick::Presentation<State>& presentation) {
    // Notes the processor clock each time the scene has taken over the changed items. Both
    // handlers are in place before the window starts, so the first frames are counted too.
    QObject::connect(&window_, &QQuickWindow::afterSynchronizing,
                     [this] { reconciled_ = now_ms(CLOCK_PROCESS_CPUTIME_ID); });
    QObject::connect(&window_, &QQuickWindow::frameSwapped, [this] { ++frames_; });
    window_.resize(1280, 800);
    window_.start([&](toolkit::Window& window, std::function<void()> wake) {
      auto made = std::make_unique<toolkit::quick::LoopApplication<State, Message>>(
          program, presentation, window, std::move(wake));
      // The window receives ownership of the application, and this pointer only borrows it for
      // `post`.
      application_ = made.get();
      return made;
    });
    // Lets the first frames pass, so that the cost of starting does not fall on the first step
    // measured.
    run_for(std::chrono::milliseconds(500));
  }

  void post(Message message) { application_->post(std::move(message)); }

  // One notch of the wheel.
  void scroll() {
    const QPointF at(700, 600);
    // -120 is one notch downwards, in Qt's eighths of a degree. The point lies within the 1280 ×
    // 800 window.
    QWheelEvent notch(at, at, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window_, &notch);
  }

  // Every `change(step)` has to change the picture.
  Cost cost(int steps, const std::function<void(int)>& change) {
    std::vector<double> until_reconciled, with_drawing, until_on_screen;
    for (int step = 0; step < steps; ++step) {
      const double clock_start = now_ms(CLOCK_MONOTONIC);
      const double start = now_ms(CLOCK_PROCESS_CPUTIME_ID);
      change(step);
      // Waits for the next swapped frame. Between events the loop sleeps, so waiting adds to the
      // time by the clock and hardly to the processor time. A change that draws nothing would
      // leave it waiting for ever.
      for (const int before = frames_; frames_ == before;) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      }
      // Holds the latest synchronisation before the swap. It is read on the same clock as `start`,
      // so the two can be subtracted.
      until_reconciled.push_back(reconciled_ - start);
      with_drawing.push_back(now_ms(CLOCK_PROCESS_CPUTIME_ID) - start);
      until_on_screen.push_back(now_ms(CLOCK_MONOTONIC) - clock_start);
    }
    return {median(until_reconciled), median(with_drawing), median(until_on_screen)};
  }

  // Returns the number of frames drawn.
  int run_for(std::chrono::milliseconds time) {
    const int before = frames_;
    QEventLoop loop;
    // A precise timer, since Qt's default coarse one may be off by 5%, which would change the
    // number of frames counted.
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    return frames_ - before;
  }

private:
  double reconciled_ = 0;
  int frames_ = 0;
  toolkit::quick::MainWindow window_;
  toolkit::quick::Application* application_ = nullptr;
};

}  // namespace bench
