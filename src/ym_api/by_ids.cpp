/*
 * Fetches records by id in batches, a few at a time, and gathers the summaries in a map. `Kind`
 * supplies what differs between tracks, albums and playlists: the request, the conversion and the
 * form of id that serves as the map's key. The ordered variant builds on that map, walking the ids
 * as they were asked for and picking out each one found.
 */
#include "ym_api/by_ids.hpp"

#include <algorithm>
#include <atomic>

#include "service/api/albums.hpp"
#include "service/api/playlists.hpp"
#include "service/api/tracks.hpp"
#include "ym_api/convert.hpp"
#include "ym_api/service_error.hpp"

namespace ym_api {
namespace {

using Ids = std::vector<std::string>;

// For example, 600 ids make three requests, of 250, 250 and 100.
constexpr std::size_t ids_per_request = 250;
constexpr std::size_t requests_at_a_time = 4;

// How one kind is requested and converted, and under which id what was asked for is found.
template <class Summary>
struct Kind;

// Both what is asked for and what comes back lose their album part, so a track is found even if
// the two name different albums or only one names any.
template <>
struct Kind<TrackSummary> {
  static constexpr auto request = service::tracks;
  static constexpr auto convert = track_summary;
  static std::string id(const std::string& key) { return std::string(service::without_album(key)); }
  static std::string id(const TrackSummary& track) { return id(track.id); }
};

template <>
struct Kind<AlbumSummary> {
  static constexpr auto request = service::albums;
  static constexpr auto convert = album_summary;
  static std::string id(const std::string& asked) { return asked; }
  static std::string id(const AlbumSummary& album) { return std::to_string(album.id); }
};

// The key is rebuilt from owner and kind, so an id has to be asked for in exactly the form
// `service::playlist_id` writes.
template <>
struct Kind<PlaylistSummary> {
  static constexpr auto request = service::playlists;
  static constexpr auto convert = playlist_summary;
  static std::string id(const std::string& asked) { return asked; }
  static std::string id(const PlaylistSummary& playlist) {
    return service::playlist_id(playlist_ref(playlist.id));
  }
};

// Converts at once, because the service's records are many times the size of the summaries. Once
// one batch has `failed`, those that have not begun send nothing.
template <class Summary>
base::Async<Result<std::vector<Summary>>> fetch_batch(YmClient client, Ids ids,
                                                      std::atomic<bool>* failed) {
  // The empty success is never mistaken for a result: the batch that set the flag carries an
  // error, and that makes the whole lookup fail.
  if (*failed) co_return std::vector<Summary>();
  const auto records = AWAIT(Kind<Summary>::request(client.api, std::move(ids)));
  if (records) co_return convert_all(*records, Kind<Summary>::convert);
  *failed = true;
  co_return fail(records.error());
}

}  // namespace

template <class Summary>
base::Async<Result<Found<Summary>>> look_up(YmClient client, Ids ids) {
  // The batches hold a pointer to this flag, so they must all be done before this coroutine ends;
  // awaiting them together below sees to that.
  std::atomic<bool> failed = false;
  std::vector<base::Async<Result<std::vector<Summary>>>> requests;
  for (std::size_t first = 0; first < ids.size(); first += ids_per_request) {
    const auto last = std::min(first + ids_per_request, ids.size());
    requests.push_back(
        fetch_batch<Summary>(client, Ids(ids.begin() + first, ids.begin() + last), &failed));
  }
  auto batches = AWAIT(base::side_by_side(std::move(requests), requests_at_a_time));

  Found<Summary> found;
  for (auto& batch : batches) {
    if (!batch) co_return base::fail(batch.error());
    // `std::move` is only a cast here, so the key is read from a summary that is still whole. If
    // an id comes twice, the first summary stays.
    for (auto& summary : *batch) found.try_emplace(Kind<Summary>::id(summary), std::move(summary));
  }
  co_return found;
}

template <class Summary>
base::Async<Result<std::vector<Summary>>> by_ids(YmClient client, Ids ids) {
  // Passes a copy of the ids, as they are needed again below for the order.
  const auto found = AWAIT(look_up<Summary>(client, ids));
  if (!found) co_return base::fail(found.error());
  // An id asked for twice appears twice in the result, though the map holds it once.
  co_return convert_all(ids, [&](const auto& id) { return find(*found, Kind<Summary>::id(id)); });
}

// The template bodies are in this source file, so other files can link only to the instances
// listed here; a new kind needs its own lines.
template base::Async<Result<Found<TrackSummary>>> look_up(YmClient, Ids);
template base::Async<Result<Found<AlbumSummary>>> look_up(YmClient, Ids);

template base::Async<Result<std::vector<TrackSummary>>> by_ids(YmClient, Ids);
template base::Async<Result<std::vector<AlbumSummary>>> by_ids(YmClient, Ids);
template base::Async<Result<std::vector<PlaylistSummary>>> by_ids(YmClient, Ids);

}  // namespace ym_api
