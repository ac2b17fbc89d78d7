#include "base/log.hpp"

#include <cstdio>

namespace base {

void log_line(std::string line) {
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace base
