#include "service/models/catalogue.hpp"

#include <charconv>

#include "base/text.hpp"

namespace service {

std::optional<std::int64_t> numeric_track_id(std::string_view text) {
  text = base::trim(text.substr(0, text.find(':')));
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  std::int64_t id = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), id);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return id;
}

}  // namespace service
