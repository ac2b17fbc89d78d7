#include "base/debug_text.hpp"

#include <boost/core/demangle.hpp>

#include "base/text.hpp"

namespace base::detail {

std::string quoted_text(std::string_view text) {
  std::string quoted = "\"";
  while (!text.empty()) {
    switch (const char32_t character = take_character(text)) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      default: quoted += control_escape(character).value_or(to_utf8(character));
    }
  }
  return quoted + '"';
}

std::string unqualified_name(const std::type_info& type) {
  std::string name = boost::core::demangle(type.name());
  name = name.substr(0, name.find('<'));
  return name.substr(name.rfind(':') + 1);
}

}  // namespace base::detail
