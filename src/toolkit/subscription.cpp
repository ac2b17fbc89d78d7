/*
 * Runs a timer as a coroutine that holds its sink only weakly, so dropping the listener that the
 * source returned ends it at its next waking.
 */
#include "toolkit/subscription.hpp"

#include <algorithm>
#include <memory>

#include "base/async.hpp"

namespace toolkit {
namespace {

using Clock = std::chrono::steady_clock;
using TickSink = base::Sink<Clock::time_point>;

base::Async<void> tick(std::chrono::milliseconds period, std::weak_ptr<TickSink> listener) {
  // Missed ticks are skipped: with a period of 100 ms, a tick due at 100 and the time now 350, the
  // next is due at 350.
  for (auto due = Clock::now() + period;; due = std::max(due + period, Clock::now())) {
    AWAIT(base::sleep_for(std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now())));
    const auto sink = listener.lock();
    if (!sink) co_return;
    (*sink)(Clock::now());
  }
}

}  // namespace

base::Source<Clock::time_point> timer(std::chrono::milliseconds period) {
  return [period](TickSink sink) {
    auto listener = std::make_shared<TickSink>(std::move(sink));
    base::spawn(tick(period, listener));
    return listener;
  };
}

}  // namespace toolkit
