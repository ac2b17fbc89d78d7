/*
 * Checks how coroutines share workers: running side by side under a limit, waiting for a
 * semaphore, and suspending until someone resumes them. A Crowd counts the coroutines inside
 * visit() and keeps the highest number seen, which the tests compare with the limit. The works
 * hold plain pointers to the crowd and the semaphore, so both must outlive the run.
 */
#include "base/async.hpp"

#include <atomic>

#include <gmock/gmock.h>

#include "support/run.hpp"
#include "support/waiting.hpp"

namespace base {
namespace {

using namespace std::chrono_literals;
using test_support::run;
using test_support::start;
using test_support::wait_until;

// Counts how many coroutines are inside at once.
struct Crowd {
  void enter() {
    const int now = ++inside;
    // Raises the peak without a lock. A failed exchange reloads seen with the current peak, so the
    // loop ends once this thread has written its number or another has written one as high.
    for (int seen = most; seen < now && !most.compare_exchange_weak(seen, now);) {
    }
  }

  std::atomic<int> inside = 0;
  std::atomic<int> most = 0;
};

Async<int> visit(Crowd* crowd, int value, std::chrono::milliseconds stay) {
  crowd->enter();
  AWAIT(sleep_for(stay));
  --crowd->inside;
  co_return value;
}

Async<int> visit_with_permit(Semaphore* semaphore, Crowd* crowd, int value) {
  // The permit lives until the coroutine ends, so it covers the whole visit.
  const auto permit = AWAIT(semaphore->acquire());
  const int result = AWAIT(visit(crowd, value, 1ms));
  co_return result;
}

TEST(SideBySide, KeepsTheOrderAskedAndTheLimit) {
  Crowd crowd;
  std::vector<Async<int>> works;
  // The first work stays 16ms and the last 2ms, so they tend to finish out of order, and the
  // results must still come in the order asked.
  for (int i = 0; i < 8; ++i) works.push_back(visit(&crowd, i, (8 - i) * 2ms));

  EXPECT_THAT(run(side_by_side(std::move(works), 3)), testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
  EXPECT_LE(crowd.most, 3);
  EXPECT_THAT(run(side_by_side(std::vector<Async<int>>(), 3)), testing::IsEmpty());
}

TEST(SideBySide, RunsWorksThatWaitForEachOther) {
  std::atomic<int> arrived = 0;
  // Each side waits for the other to arrive, so running them one after the other would time out
  // and give false.
  const auto meet = [&] {
    ++arrived;
    return wait_until([&] { return arrived == 2; });
  };

  EXPECT_EQ(run(side_by_side(run_blocking(meet), run_blocking(meet))), std::tuple(true, true));
}

TEST(Semaphore, AdmitsNoMoreThanItsPermitsAndLosesNoWaiter) {
  Semaphore semaphore(2);
  Crowd crowd;
  std::vector<Async<int>> works;
  for (int i = 0; i < 100; ++i) works.push_back(visit_with_permit(&semaphore, &crowd, i));

  // A limit of 100 lets all the works start at once, leaving only the semaphore to hold them back.
  EXPECT_EQ(run(side_by_side(std::move(works), 100)).size(), 100);
  EXPECT_LE(crowd.most, 2);
}

TEST(Suspend, HoldsNoWorkerAndResumesFromAnyThread) {
  constexpr std::size_t more_than_workers = 50;
  std::mutex mutex;
  std::vector<Resume> resumes;
  std::vector<std::future<void>> waiting;
  for (std::size_t i = 0; i < more_than_workers; ++i) {
    // Each coroutine hands over its Resume and stays suspended. If it kept a worker meanwhile, the
    // later ones could not start and the wait below would fail.
    waiting.push_back(start(suspend([&](Resume resume) {
      const std::lock_guard lock(mutex);
      resumes.push_back(std::move(resume));
    })));
  }

  ASSERT_TRUE(wait_until([&] {
    const std::lock_guard lock(mutex);
    return resumes.size() == more_than_workers;
  }));
  for (const auto& resume : resumes) resume();
  for (auto& one : waiting) one.get();
}

}  // namespace
}  // namespace base
