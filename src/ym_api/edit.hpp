// The operations that change the user's collection and playlists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/async.hpp"
#include "ym_api/client.hpp"
#include "ym_api/error.hpp"
#include "ym_api/summaries.hpp"

namespace ym_api {

// Succeeds only when the service has acknowledged the change.
using Edit = base::Async<Result<void>>;

// `key` is the track's `track_key`.
Edit like_track(YmClient client, std::string key, bool like);
Edit dislike_track(YmClient client, std::string key, bool dislike);
Edit like_album(YmClient client, std::uint64_t id, bool like);
Edit like_artist(YmClient client, std::uint64_t id, bool like);
Edit like_playlist(YmClient client, PlaylistKey key, bool like);
Edit like_clip(YmClient client, std::uint64_t id, bool like);

Edit create_playlist(YmClient client, std::string name, std::optional<TrackSummary> first_track);
Edit rename_playlist(YmClient client, PlaylistKey key, std::string name);
Edit set_playlist_visibility(YmClient client, PlaylistKey key, bool is_public);
Edit delete_playlist(YmClient client, PlaylistKey key);
Edit add_to_playlist(YmClient client, PlaylistKey key, TrackSummary track);

// These two send nothing and fail when the entry at the index is not the track that was shown.
Edit remove_playlist_track(YmClient client, PlaylistKey key, std::size_t index,
                           std::string track_id);
// The track ends up at index `to`.
Edit move_playlist_track(YmClient client, PlaylistKey key, TrackSummary track, std::size_t from,
                         std::size_t to);

}  // namespace ym_api
