// Running a coroutine from a test.
#pragma once

#include <future>
#include <utility>

#include "base/async.hpp"

namespace test_support {

// Starts the work on the workers.
template <class T>
std::future<T> start(base::Async<T> work) {
  auto promise = std::make_shared<std::promise<T>>();
  auto future = promise->get_future();
  base::spawn(std::move(work),
              [promise](auto... result) { promise->set_value(std::move(result)...); });
  return future;
}

// Runs the work to its end.
template <class T>
T run(base::Async<T> work) {
  return start(std::move(work)).get();
}

}  // namespace test_support
