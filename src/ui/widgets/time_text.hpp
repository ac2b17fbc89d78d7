// How positions and durations are written.
#pragma once

#include <chrono>
#include <string>

namespace ui {

// "3:07", or "1:02:03" from one hour on. Fractions of a second are dropped; a negative time is
// 0:00.
std::string time_text(std::chrono::duration<double> time);

}  // namespace ui
