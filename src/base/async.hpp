// Coroutines on the process's worker threads, which start at first use and end with the process.
//
// g++ 12 miscompiles a co_await whose operand holds an aggregate temporary, a lambda with owning
// captures or a conditional. So a coroutine takes its parameters by value, and awaits only through
// AWAIT, as a statement of its own:
//
//   auto answer = AWAIT(get_json<Album>(client, path, {}));
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/asio/awaitable.hpp>

#define AWAIT(...) co_await [&] { return __VA_ARGS__; }()

namespace base {

// Work that starts when it is awaited or spawned.
template <class T>
using Async = boost::asio::awaitable<T>;

// Runs the work on the workers. An exception that escapes it is written to standard error.
void spawn(Async<void> work);

// Runs the work on the workers and hands its result to `done` there.
template <class T, class Done>
void spawn(Async<T> work, Done done);

Async<void> sleep_for(std::chrono::milliseconds delay);

// The bridge from callbacks: calls `start` and waits until `resume` is called, once, on any thread.
using Resume = std::function<void()>;
Async<void> suspend(std::function<void(Resume resume)> start);

// Runs a call that blocks (the file system, a slow library) off the workers. It must not throw.
template <class Call>
Async<std::invoke_result_t<Call>> run_blocking(Call call);

// Runs the works side by side and gives their results in the order of the arguments.
template <class... T>
Async<std::tuple<T...>> side_by_side(Async<T>... works);

// As above for a list, with at most `limit` of them running at a time.
template <class T>
Async<std::vector<T>> side_by_side(std::vector<Async<T>> works, std::size_t limit);

// Limits how many coroutines are past a point. Waiters get their permits in the order they asked.
class Semaphore {
public:
  // Gives the permit back when it is destroyed. It must not outlive its semaphore.
  struct Release {
    void operator()(Semaphore* semaphore) const;
  };
  using Permit = std::unique_ptr<Semaphore, Release>;

  explicit Semaphore(std::size_t permits) : free_(permits) {}

  Async<Permit> acquire();

private:
  std::mutex mutex_;
  std::size_t free_;
  std::deque<Resume> waiting_;
};

namespace detail {

Async<void> on_blocking_pool(std::function<void()> call);
Async<void> join(std::vector<Async<void>> works, std::size_t limit);

template <class T, class Done>
Async<void> then(Async<T> work, Done done) {
  if constexpr (std::is_void_v<T>) {
    AWAIT(std::move(work));
    done();
  } else {
    auto result = AWAIT(std::move(work));
    done(std::move(result));
  }
}

template <class T>
Async<void> store(Async<T> work, std::optional<T>& slot) {
  return then(std::move(work), [&slot](T result) { slot.emplace(std::move(result)); });
}

}  // namespace detail

template <class T, class Done>
void spawn(Async<T> work, Done done) {
  spawn(detail::then(std::move(work), std::move(done)));
}

template <class Call>
Async<std::invoke_result_t<Call>> run_blocking(Call call) {
  std::optional<std::invoke_result_t<Call>> result;
  AWAIT(detail::on_blocking_pool([&] { result.emplace(call()); }));
  co_return std::move(*result);
}

template <class... T>
Async<std::tuple<T...>> side_by_side(Async<T>... works) {
  std::tuple<std::optional<T>...> slots;
  std::vector<Async<void>> stores;
  std::apply([&](auto&... slot) { (stores.push_back(detail::store(std::move(works), slot)), ...); },
             slots);
  AWAIT(detail::join(std::move(stores), sizeof...(T)));
  co_return std::apply([](auto&... slot) { return std::tuple<T...>(std::move(slot.value())...); },
                       slots);
}

template <class T>
Async<std::vector<T>> side_by_side(std::vector<Async<T>> works, std::size_t limit) {
  std::vector<std::optional<T>> slots(works.size());
  std::vector<Async<void>> stores;
  for (std::size_t i = 0; i < works.size(); ++i) {
    stores.push_back(detail::store(std::move(works[i]), slots[i]));
  }
  AWAIT(detail::join(std::move(stores), limit));
  std::vector<T> results;
  for (auto& slot : slots) results.push_back(std::move(slot.value()));
  co_return results;
}

}  // namespace base
