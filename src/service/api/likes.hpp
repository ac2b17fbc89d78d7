// Requests that read and change what the signed-in user likes and dislikes.
#pragma once

#include "base/json.hpp"
#include "service/client.hpp"
#include "service/models/like.hpp"
#include "service/models/track_lists.hpp"
#include "service/reply.hpp"

namespace service {

Reply<TracksList> liked_tracks(const SharedClient& client);
Reply<TracksList> disliked_tracks(const SharedClient& client);
Reply<std::vector<Like>> liked_albums(const SharedClient& client);
Reply<std::vector<Artist>> liked_artists(const SharedClient& client);
Reply<std::vector<Like>> liked_playlists(const SharedClient& client);

// One of the user's lists.
struct LikeList {
  std::string_view path;
  std::string_view ids_name;
};

namespace like_list {
inline constexpr LikeList tracks{"/likes/tracks", "track-ids"};
inline constexpr LikeList disliked_tracks{"/dislikes/tracks", "track-ids"};
inline constexpr LikeList albums{"/likes/albums", "album-ids"};
inline constexpr LikeList artists{"/likes/artists", "artist-ids"};
inline constexpr LikeList playlists{"/likes/playlists", "playlist-ids"};
}  // namespace like_list

// Adds the id to the list or removes it. The answer is the acknowledgement, unchecked.
Reply<base::Json> set_listed(const SharedClient& client, LikeList list, std::string id,
                             bool listed);

}  // namespace service
