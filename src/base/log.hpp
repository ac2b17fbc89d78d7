// Diagnostic lines on standard error. There is no log file and no level.
#pragma once

#include <string>
#include <utility>

#include <fmt/core.h>

namespace base {

// Writes the line in one piece, from any thread. A failed write is ignored.
void log_line(std::string line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
  log_line(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace base
