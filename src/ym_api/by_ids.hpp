// Fetching any number of tracks, albums or playlists by their ids. `Summary` is `TrackSummary`
// (asked for by `track_key`), `AlbumSummary` or `PlaylistSummary` (by `playlist_id`).
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "base/async.hpp"
#include "ym_api/client.hpp"
#include "ym_api/error.hpp"
#include "ym_api/summaries.hpp"

namespace ym_api {

// By id; a track's has no album in it.
template <class Summary>
using Found = std::unordered_map<std::string, Summary>;

template <class Summary>
std::optional<Summary> find(const Found<Summary>& found, const std::string& id) {
  const auto entry = found.find(id);
  if (entry == found.end()) return std::nullopt;
  return entry->second;
}

// Fails as a whole when one of its requests does.
template <class Summary>
base::Async<Result<Found<Summary>>> look_up(YmClient client, std::vector<std::string> ids);

// In the order asked, less what the service does not know.
template <class Summary>
base::Async<Result<std::vector<Summary>>> by_ids(YmClient client, std::vector<std::string> ids);

}  // namespace ym_api
