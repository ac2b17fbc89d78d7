// Waiting on a condition, for as long as a loaded machine may need.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace test_support {

inline constexpr std::chrono::seconds patience(60);

// Polls the condition; false when it still fails at the limit.
[[nodiscard]] bool wait_until(const std::function<bool()>& condition,
                              std::chrono::milliseconds limit = patience);

// As `wait_until`, for fixtures: throws, naming what it waited for.
void wait_for(std::string_view what, const std::function<bool()>& condition);

}  // namespace test_support
