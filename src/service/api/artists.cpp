#include "service/api/artists.hpp"

#include <fmt/core.h>

#include "service/verbs.hpp"

namespace service {

Reply<BriefInfo> artist_brief_info(const SharedClient& client, std::uint64_t id) {
  return get_json<BriefInfo>(client, fmt::format("/artists/{}/brief-info", id));
}

}  // namespace service
