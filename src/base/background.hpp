// Long-lived threads that sleep in poll() and may be stuck in a library when their owner lets go.
#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "base/source.hpp"

namespace base {

// Wakes a thread that polls `descriptor` for input.
class Doorbell {
public:
  Doorbell();
  Doorbell(const Doorbell&) = delete;
  Doorbell& operator=(const Doorbell&) = delete;
  ~Doorbell();

  int descriptor() const { return descriptor_; }
  void ring() const;
  // Silences the bell, and tells whether it had rung.
  bool answer() const;

  void ask_to_stop();
  bool asked_to_stop() const { return stop_; }

private:
  int descriptor_;
  std::atomic<bool> stop_ = false;
};

using SharedDoorbell = std::shared_ptr<const Doorbell>;

// Destroying it asks the body to stop and waits a moment. A body that takes longer is left to end
// by itself or with the process, so it must own everything that it uses.
class BackgroundThread {
public:
  BackgroundThread(const char* name, std::function<void(SharedDoorbell)> body);
  ~BackgroundThread();

  void wake() const { doorbell_->ring(); }

private:
  std::shared_ptr<Doorbell> doorbell_ = std::make_shared<Doorbell>();
  std::future<void> finished_;
  std::thread thread_;
};

// Where such a thread puts its items. Copies share one listener.
template <class Item>
class Outlet {
public:
  // Once the connection is released, the sink is not running and is never called again.
  Connection connect(Sink<Item> sink) const {
    plug_->set(std::move(sink));
    return Connection(plug_.get(), [plug = plug_](void*) { plug->set(nullptr); });
  }

  void operator()(Item item) const {
    const std::lock_guard lock(plug_->mutex);
    if (plug_->sink) plug_->sink(std::move(item));
  }

private:
  struct Plug {
    std::mutex mutex;
    Sink<Item> sink;

    void set(Sink<Item> next) {
      const std::lock_guard lock(mutex);
      sink.swap(next);
    }
  };

  std::shared_ptr<Plug> plug_ = std::make_shared<Plug>();
};

// Runs `body(doorbell, sink)` on a background thread until the connection is released.
template <class Item, class Body>
Connection run_source(const char* thread_name, Sink<Item> sink, Body body) {
  struct Running {
    std::unique_ptr<BackgroundThread> thread;
    Connection listener;  // released first
  };
  const Outlet<Item> outlet;
  auto running = std::make_shared<Running>();
  running->listener = outlet.connect(std::move(sink));
  running->thread = std::make_unique<BackgroundThread>(
      thread_name, [outlet, body](SharedDoorbell doorbell) { body(doorbell, outlet); });
  return running;
}

}  // namespace base
