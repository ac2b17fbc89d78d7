#include "base/log.hpp"

#include <cstdio>

#include "base/text.hpp"

namespace base {

void log_line(std::string line) {
  // Lines quote the service's texts, which may hold terminal commands or false lines.
  std::string shown;
  std::string_view rest = line;
  while (!rest.empty()) {
    const char32_t character = take_character(rest);
    shown += control_escape(character).value_or(to_utf8(character));
  }
  shown += '\n';
  std::fwrite(shown.data(), 1, shown.size(), stderr);
}

}  // namespace base
