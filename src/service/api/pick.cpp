#include "service/api/pick.hpp"

#include <nlohmann/json.hpp>

#include "service/models/catalogue.hpp"

namespace service {

std::optional<std::string> pick_text(const base::Json& object, std::string_view key) {
  const auto& value = base::member(object, key);
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

std::optional<std::int64_t> pick_number(const base::Json& object, std::string_view key) {
  const auto digits =
      pick_text(object, key).value_or(base::compact_json(base::member(object, key)));
  return numeric_track_id(digits.substr(0, digits.find('.')));
}

Reply<base::Json> member_or_whole(std::string key, Reply<base::Json> request) {
  auto answer = AWAIT(std::move(request));
  if (answer && answer->contains(key)) co_return std::move((*answer)[key]);
  co_return std::move(answer);
}

}  // namespace service
