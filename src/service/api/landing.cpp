#include "service/api/landing.hpp"

#include <fmt/core.h>

#include "service/api/pick.hpp"
#include "service/verbs.hpp"

namespace service {

Reply<Landing> landing(const SharedClient& client) {
  return get_json<Landing>(
      client, "/landing3",
      repeated_param("blocks", {"personalplaylists", "new-releases", "new-playlists"}));
}

Reply<ChartInfo> chart(const SharedClient& client) {
  return get_json<ChartInfo>(client, "/landing3/chart");
}

Reply<LandingList> podcasts(const SharedClient& client) {
  return get_json<LandingList>(client, "/landing3/podcasts");
}

Reply<std::vector<Genre>> genres(const SharedClient& client) {
  return get_json<std::vector<Genre>>(client, "/genres");
}

Reply<std::vector<std::string>> tagged_playlist_ids(SharedClient client, std::string tag) {
  const auto path = fmt::format("/tags/{}/playlist-ids", percent_encode(tag));
  const auto answer = AWAIT(get_json_query(client, path));
  std::vector<std::string> ids;
  if (!answer && answer.error().kind == ApiError::NotFound) co_return ids;
  if (!answer) co_return base::fail(answer.error());
  for (const auto& entry : base::member(*answer, "ids")) {
    const auto owner = pick_number(entry, "uid").value_or(-1);
    const auto kind = pick_number(entry, "kind").value_or(-1);
    if (owner < 0 || kind < 0) continue;
    ids.push_back(playlist_id({std::uint64_t(owner), std::uint64_t(kind)}));
  }
  co_return ids;
}

}  // namespace service
