#include "service/models/catalogue.hpp"

#include "base/number.hpp"
#include "base/text.hpp"

namespace service {

std::optional<std::int64_t> numeric_track_id(std::string_view text) {
  return base::parse_integer<std::int64_t>(base::trim(text.substr(0, text.find(':'))));
}

}  // namespace service
