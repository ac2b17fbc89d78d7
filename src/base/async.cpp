/*
 * Runs coroutines on a pool of four workers, and blocking calls on a second pool of four, so that
 * a slow call does not hold up the coroutines. `suspend` is the common base: it parks a coroutine
 * and gives out a `Resume` that continues it on the workers. The semaphore, the blocking calls and
 * `join` are built on it. A `Resume` must be called just once, since it moves the stored handler
 * out.
 */
#include "base/async.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "base/log.hpp"

namespace base {
namespace {

namespace asio = boost::asio;

constexpr std::size_t worker_threads = 4;
constexpr std::size_t blocking_threads = 4;

// The pools are never destroyed: joining them would make the exit wait for work in flight.
asio::thread_pool& workers() {
  static auto& pool = *new asio::thread_pool(worker_threads);
  return pool;
}

asio::thread_pool& blocking_pool() {
  static auto& pool = *new asio::thread_pool(blocking_threads);
  return pool;
}

void report(const std::exception_ptr& escaped) {
  try {
    // The pointer is null when the work ended normally. Rethrowing is the way to read the message
    // of an exception held like this.
    if (escaped) std::rethrow_exception(escaped);
  } catch (const std::exception& error) {
    log("task failed: {}", error.what());
  }
}

// The works of one `join`. A few lanes run side by side, each taking the next work that is left.
struct Joined {
  std::vector<Async<void>> works;
  std::atomic<std::size_t> next = 0;
  std::atomic<std::size_t> lanes_left = 0;
};

Async<void> run_lane(std::shared_ptr<Joined> joined) {
  // The atomic increment gives each index to one lane only, so no work is awaited twice.
  for (auto i = joined->next++; i < joined->works.size(); i = joined->next++) {
    AWAIT(std::move(joined->works[i]));
  }
}

}  // namespace

void spawn(Async<void> work) {
  asio::co_spawn(workers(), std::move(work), report);
}

Async<void> sleep_for(std::chrono::milliseconds delay) {
  // Longer delays would overflow the clock.
  constexpr std::chrono::milliseconds longest = std::chrono::years(100);
  asio::steady_timer timer(workers(), std::min(delay, longest));
  AWAIT(timer.async_wait(asio::use_awaitable));
}

Async<void> suspend(std::function<void(Resume)> start) {
  // `start` is moved out of the coroutine, which may resume and end before `start` returns.
  const auto initiate = [](auto handler, std::function<void(Resume)> start) {
    // The handler can only be moved, but a `std::function` must be copyable, so the handler is
    // shared. Posting it means the coroutine never continues inside the call to `Resume`.
    auto waiting = std::make_shared<decltype(handler)>(std::move(handler));
    start([waiting] { asio::post(workers(), std::move(*waiting)); });
  };
  return asio::async_initiate<const asio::use_awaitable_t<>&, void()>(initiate, asio::use_awaitable,
                                                                      std::move(start));
}

Async<Semaphore::Permit> Semaphore::acquire() {
  AWAIT(suspend([this](Resume resume) {
    std::unique_lock lock(mutex_);
    // Checking and queueing happen under one lock, so a release can't slip in between and leave
    // this waiter asleep.
    if (free_ == 0) return waiting_.push_back(std::move(resume));
    --free_;
    lock.unlock();
    resume();
  }));
  co_return Permit(this);
}

void Semaphore::Release::operator()(Semaphore* semaphore) const {
  std::unique_lock lock(semaphore->mutex_);
  if (semaphore->waiting_.empty()) {
    ++semaphore->free_;
    return;
  }
  // The permit passes straight to the longest waiter and `free_` stays at 0, so a newcomer can't
  // take it first. This is why `acquire` doesn't count down after it was woken.
  const Resume resume = std::move(semaphore->waiting_.front());
  semaphore->waiting_.pop_front();
  lock.unlock();
  resume();
}

namespace detail {

Async<void> on_blocking_pool(std::function<void()> call) {
  return suspend([call = std::move(call)](Resume resume) {
    asio::post(blocking_pool(), [call, resume = std::move(resume)] {
      call();
      // Takes the caller back to the workers, leaving this thread free for the next blocking call.
      resume();
    });
  });
}

Async<void> join(std::vector<Async<void>> works, std::size_t limit) {
  // Ten works with a limit of 4 give 4 lanes. No works still give one lane, which ends at once;
  // with none, nobody would call `resume`.
  const auto lanes = std::max<std::size_t>(1, std::min(limit, works.size()));
  auto joined = std::make_shared<Joined>();
  joined->works = std::move(works);
  // Set to the full count before any lane starts, since the first may end while the others are
  // still being started.
  joined->lanes_left = lanes;
  return suspend([joined, lanes](const Resume& resume) {
    for (std::size_t lane = 0; lane < lanes; ++lane) {
      asio::co_spawn(workers(), run_lane(joined), [joined, resume](std::exception_ptr escaped) {
        report(escaped);
        // Only the lane that brings the count to zero resumes the caller, and it does so even if
        // its work threw.
        if (--joined->lanes_left == 0) resume();
      });
    }
  });
}

}  // namespace detail
}  // namespace base
