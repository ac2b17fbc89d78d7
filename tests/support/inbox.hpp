// Collects what a source yields on another thread.
#pragma once

#include <mutex>
#include <vector>

#include "base/source.hpp"
#include "support/waiting.hpp"

namespace test_support {

// It must outlive the connection that its sink is given to.
template <class Item>
class Inbox {
public:
  base::Sink<Item> sink() {
    return [this](Item item) {
      const std::lock_guard lock(mutex_);
      items_.push_back(std::move(item));
    };
  }

  std::vector<Item> items() const {
    const std::lock_guard lock(mutex_);
    return items_;
  }

  // The items, once there are at least `count`.
  std::vector<Item> await(std::size_t count) const {
    wait_for("a source's items", [&] { return items().size() >= count; });
    return items();
  }

private:
  mutable std::mutex mutex_;
  std::vector<Item> items_;
};

}  // namespace test_support
