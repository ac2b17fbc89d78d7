// The monotonic clock that times toasts, saves and the sign-in code.
#pragma once

#include <chrono>

namespace app {

using Clock = std::chrono::steady_clock;
using Instant = Clock::time_point;

}  // namespace app
