// The loads of the user's collection.

#include "service/api/clips.hpp"
#include "service/api/likes.hpp"
#include "service/api/playlists.hpp"
#include "ym_api/answer.hpp"
#include "ym_api/by_ids.hpp"
#include "ym_api/convert.hpp"
#include "ym_api/loads.hpp"

namespace ym_api {
namespace {

// Gives the bare track id, for the set of disliked tracks; load_liked_tracks uses entry_key
// instead, which makes the keys for by_ids.
std::optional<std::string> entry_id(const service::TrackShort& entry) {
  return unless_blank(service::track_ref(entry).id);
}

// The id of a liked album that came without its record.
std::optional<std::string> bare_album_id(const service::Like& like) {
  // None for a like that has its record, which keeps that album out of the lookup.
  return like.album ? std::nullopt : unless_blank(service::id_text(like.id));
}

// Takes the id from the record if there is one and from the like itself otherwise, so a bare like
// still counts as liked.
std::optional<std::uint64_t> album_id(const service::Like& like) {
  return unsigned_number(like.album ? like.album->id : service::id_number(like.id));
}

std::optional<std::uint64_t> clip_id(const service::Clip& clip) {
  return unsigned_number(clip.clip_id);
}

// A like without its playlist record gives no key, and no lookup is made for it, unlike for
// albums.
std::optional<PlaylistKey> liked_playlist_key(const service::Like& like) {
  return like.playlist ? playlist_key(*like.playlist) : std::nullopt;
}

std::optional<PlaylistSummary> liked_playlist(const service::Like& like) {
  return like.playlist ? playlist_summary(*like.playlist) : std::nullopt;
}

// Copies the values; duplicates merge and the order is lost.
template <class T>
std::unordered_set<T> as_set(const std::vector<T>& list) {
  return {list.begin(), list.end()};
}

}  // namespace

base::Async<Result<TrackList>> load_liked_tracks(YmClient client) {
  // The likes give keys rather than whole tracks, so a second request has to fetch the records.
  auto keys = AWAIT(converted(service::liked_tracks(client.api), [](const auto& library) {
    return convert_all(library.tracks, entry_key);
  }));
  if (!keys) co_return base::fail(keys.error());
  auto tracks = AWAIT(by_ids<TrackSummary>(client, std::move(*keys)));
  co_return std::move(tracks);
}

base::Async<Result<std::vector<AlbumSummary>>> load_liked_albums(YmClient client) {
  const auto likes = AWAIT(service::liked_albums(client.api));
  if (!likes) co_return fail(likes.error());
  // Asks for just the albums that came bare.
  const auto found = AWAIT(look_up<AlbumSummary>(client, convert_all(*likes, bare_album_id)));
  if (!found) co_return base::fail(found.error());
  // Goes through the likes again, so looked-up albums take their own places: with A and C complete
  // and B bare, B alone is looked up and the result is still A, B, C. The search text must be made
  // by id_text, as it is in bare_album_id.
  co_return convert_all(*likes, [&](const service::Like& like) {
    return like.album ? album_summary(*like.album) : find(*found, service::id_text(like.id));
  });
}

base::Async<Result<std::vector<ArtistSummary>>> load_liked_artists(YmClient client) {
  return converted(service::liked_artists(client.api),
                   [](const auto& artists) { return convert_all(artists, artist_summary); });
}

base::Async<Result<LibraryPlaylists>> load_library_playlists(YmClient client) {
  const auto answers = AWAIT(
      base::side_by_side(service::own_playlists(client.api), service::liked_playlists(client.api)));
  const auto& [own, likes] = answers;
  // Both lists are needed: if either request fails, so does the load.
  if (const auto failure = first_failure(own, likes)) co_return fail(*failure);
  co_return LibraryPlaylists{convert_all(*own, playlist_summary),
                             convert_all(*likes, liked_playlist)};
}

base::Async<Result<std::vector<ClipSummary>>> load_liked_clips(YmClient client) {
  return converted(service::liked_clips(client.api),
                   [](const auto& clips) { return convert_all(clips, clip_summary); });
}

base::Async<Result<LikedIds>> load_liked_ids(YmClient client) {
  // Refers into client, which is this coroutine's own parameter and lives until it ends.
  const auto& api = client.api;
  // Of the five requests the one for clips alone goes through empty_on_failure; the others count
  // with their failures.
  const auto answers = AWAIT(base::side_by_side(
      service::liked_albums(api), service::liked_artists(api), service::liked_playlists(api),
      service::disliked_tracks(api), empty_on_failure(service::liked_clips(api))));
  // The names must follow the order of the requests. Albums and playlists both come as lists of
  // service::Like, so swapping the two would still compile and fill the wrong sets.
  const auto& [albums, artists, playlists, disliked, clips] = answers;
  if (const auto failure = first_failure(albums, artists, playlists, disliked, clips)) {
    co_return fail(*failure);
  }
  co_return LikedIds{
      .albums = as_set(convert_all(*albums, album_id)),
      .artists = as_set(convert_all(*artists, artist_id)),
      .playlists = as_set(convert_all(*playlists, liked_playlist_key)),
      .disliked_tracks = as_set(convert_all(disliked->tracks, entry_id)),
      .clips = as_set(convert_all(*clips, clip_id)),
  };
}

}  // namespace ym_api
