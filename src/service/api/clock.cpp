#include "service/api/clock.hpp"

#include <chrono>

#include <fmt/core.h>

namespace service {

using namespace std::chrono;

std::int64_t unix_now() {
  return floor<seconds>(system_clock::now()).time_since_epoch().count();
}

std::string iso_8601_now() {
  const auto now = floor<milliseconds>(system_clock::now());
  const auto midnight = floor<days>(now);
  const year_month_day date(midnight);
  const hh_mm_ss time(now - midnight);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", int{date.year()},
                     unsigned{date.month()}, unsigned{date.day()}, time.hours().count(),
                     time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

}  // namespace service
