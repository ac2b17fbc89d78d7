/*
 * Formats a time as m:ss, or as h:mm:ss from one hour on: 65.9 s gives "1:05" and 3905 s gives
 * "1:05:05".
 */
#include "ui/widgets/time_text.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace ui {

std::string time_text(std::chrono::duration<double> time) {
  using std::chrono::seconds;
  // Negative times are raised to zero and read "0:00".
  const std::chrono::hh_mm_ss clock(std::max(std::chrono::floor<seconds>(time), seconds(0)));
  const auto hour = clock.hours().count();
  const auto minute = clock.minutes().count();
  const auto second = clock.seconds().count();
  return hour > 0 ? fmt::format("{}:{:02}:{:02}", hour, minute, second)
                  : fmt::format("{}:{:02}", minute, second);
}

}  // namespace ui
