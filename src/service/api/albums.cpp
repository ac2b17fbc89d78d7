#include "service/api/albums.hpp"

#include <fmt/core.h>

#include "service/verbs.hpp"

namespace service {

Reply<Album> album_with_tracks(const SharedClient& client, std::uint64_t id) {
  return get_json<Album>(client, fmt::format("/albums/{}/with-tracks", id));
}

Reply<std::vector<Album>> albums(const SharedClient& client, std::vector<std::string> ids) {
  return post_form<std::vector<Album>>(client, "/albums",
                                       repeated_param("album-ids", std::move(ids)));
}

}  // namespace service
