#include "service/api/likes.hpp"

#include <fmt/core.h>

#include "service/api/own.hpp"
#include "service/api/pick.hpp"

namespace service {
namespace {

Reply<base::Json> get_list(const SharedClient& client, LikeList list, Params query = {}) {
  return get_own(client, std::string(list.path), std::move(query));
}

Reply<TracksList> get_library(const SharedClient& client, LikeList list) {
  return decoded<TracksList>(client, member_or_whole("library", get_list(client, list)));
}

}  // namespace

Reply<TracksList> liked_tracks(const SharedClient& client) {
  return get_library(client, like_list::tracks);
}

Reply<TracksList> disliked_tracks(const SharedClient& client) {
  return get_library(client, like_list::disliked_tracks);
}

Reply<std::vector<Like>> liked_albums(const SharedClient& client) {
  return decoded<std::vector<Like>>(client, get_list(client, like_list::albums, {{"rich", true}}));
}

Reply<std::vector<Artist>> liked_artists(const SharedClient& client) {
  return decoded<std::vector<Artist>>(
      client, get_list(client, like_list::artists, {{"with-timestamps", false}}));
}

Reply<std::vector<Like>> liked_playlists(const SharedClient& client) {
  return decoded<std::vector<Like>>(client, get_list(client, like_list::playlists));
}

Reply<base::Json> set_listed(const SharedClient& client, LikeList list, std::string id,
                             bool listed) {
  return post_own(client, fmt::format("{}/{}", list.path, listed ? "add-multiple" : "remove"),
                  {{std::string(list.ids_name), std::move(id)}});
}

}  // namespace service
