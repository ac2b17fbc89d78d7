/*
 * Polls a condition against a steady clock, which changes of the system time don't affect.
 */
#include "support/waiting.hpp"

#include <stdexcept>
#include <string>
#include <thread>

namespace test_support {

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Pauses grow from 1 to 20 ms. The condition comes before the deadline, so it is tried at least
  // once.
  for (auto pause = 1ms; !condition(); pause = std::min(pause + 1ms, 20ms)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(pause);
  }
  return true;
}

void wait_for(std::string_view what, const std::function<bool()>& condition) {
  if (!wait_until(condition)) throw std::runtime_error("gave up waiting for " + std::string(what));
}

}  // namespace test_support
