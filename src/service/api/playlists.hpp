// Requests that read and change playlists. A change answers with its acknowledgement, unchecked.
#pragma once

#include <variant>

#include "base/json.hpp"
#include "service/api/ids.hpp"
#include "service/client.hpp"
#include "service/models/playlist.hpp"
#include "service/reply.hpp"

namespace service {

Reply<Playlist> playlist(const SharedClient& client, PlaylistRef ref);
Reply<std::vector<Playlist>> own_playlists(const SharedClient& client);

// Takes `playlist_id`s.
Reply<std::vector<Playlist>> playlists(const SharedClient& client, std::vector<std::string> ids);

enum class PlaylistVisibility { Public, Private };

// The new playlist is private. It is the answer.
Reply<base::Json> create_playlist(const SharedClient& client, std::string title);
Reply<base::Json> rename_playlist(const SharedClient& client, PlaylistRef ref, std::string title);
Reply<base::Json> set_playlist_visibility(const SharedClient& client, PlaylistRef ref,
                                          PlaylistVisibility visibility);
Reply<base::Json> delete_playlist(const SharedClient& client, PlaylistRef ref);

struct InsertTrack {
  std::size_t at = 0;
  TrackRef track;
};
struct DeleteTrack {
  std::size_t at = 0;
};
// The steps apply in order, all of them or none.
using PlaylistDiff = std::vector<std::variant<InsertTrack, DeleteTrack>>;

Reply<base::Json> change_playlist(const SharedClient& client, PlaylistRef ref,
                                  std::int64_t revision, const PlaylistDiff& diff);

// Whether a change was refused because the playlist has a newer revision.
bool is_stale_revision(const ApiError& error);

}  // namespace service
