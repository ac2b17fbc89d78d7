/*
 * Carries out the user's changes to likes and playlists and reduces each answer to success or a
 * ClientError. Likes are sent directly by id. A change to a playlist's entries goes through
 * `change_tracks`, which fetches the playlist, lets a plan turn its current entries into a diff,
 * and sends that diff with the fetched revision. The plans for removing and moving refuse when the
 * row that was shown is no longer at its index. Creating a playlist with a first track builds on
 * the operations that add to and delete a playlist.
 */
#include "ym_api/edit.hpp"

#include <functional>

#include <nlohmann/json.hpp>

#include "service/api/clips.hpp"
#include "service/api/likes.hpp"
#include "service/api/playlists.hpp"
#include "ym_api/answer.hpp"
#include "ym_api/convert.hpp"

namespace ym_api {
namespace {

using service::DeleteTrack;
using service::InsertTrack;
using service::PlaylistDiff;
using Entries = std::vector<service::TrackShort>;

// Works out a change from the playlist's entries as they are now, or refuses to.
using Plan = std::function<Result<PlaylistDiff>(const Entries&)>;

// The first try and one more with fresh entries. A second stale answer is returned as the failure.
constexpr int attempts_per_change = 2;

auto playlist_has_changed() {
  return fail(ClientError::Api, "the playlist has changed since it was shown");
}

// A row shows the id of the entry's track, which need not be the entry's own.
bool holds_track(const Entries& entries, std::size_t index, std::string_view shown_id) {
  // The list may have shrunk since it was shown, so the index is checked before it is used.
  if (index >= entries.size()) return false;
  const auto& entry = entries[index];
  // Either match is enough: the entry's own id against the shown id without its album, or the id
  // of the nested track against the shown id as it stands.
  return service::track_ref(entry).id == service::without_album(shown_id) ||
         (entry.track && entry.track->id && service::id_text(entry.track->id) == shown_id);
}

// The revision ties the change to the entries that it was planned for.
Edit change_tracks(YmClient client, PlaylistKey key, Plan plan) {
  // The client and the plan are parameters by value, so they live in the coroutine across its
  // awaits and serve both attempts.
  const auto ref = playlist_ref(key);
  for (int attempt = 1;; ++attempt) {
    const auto playlist = AWAIT(service::playlist(client.api, ref));
    if (!playlist) co_return fail(playlist.error());
    if (!playlist->revision) co_return fail(ClientError::Api, "the playlist has no revision");
    // Planned anew on each attempt, so indexes and sizes are checked against the same entries
    // whose revision is sent. A refusal ends the operation before anything is changed.
    const auto diff = plan(playlist->tracks);
    if (!diff) co_return base::fail(diff.error());

    const auto answer =
        AWAIT(service::change_playlist(client.api, ref, *playlist->revision, *diff));
    const bool stale = !answer && service::is_stale_revision(answer.error());
    // Only a stale revision is worth another round. Success, any other failure and the last
    // attempt's answer are returned at once.
    if (!stale || attempt == attempts_per_change) co_return acknowledgement(answer);
  }
}

Edit set_listed(const YmClient& client, service::LikeList list, std::string id, bool listed) {
  return acknowledged(service::set_listed(client.api, list, std::move(id), listed));
}

}  // namespace

Edit like_track(YmClient client, std::string key, bool like) {
  return set_listed(client, service::like_list::tracks, std::move(key), like);
}

Edit dislike_track(YmClient client, std::string key, bool dislike) {
  return set_listed(client, service::like_list::disliked_tracks, std::move(key), dislike);
}

Edit like_album(YmClient client, std::uint64_t id, bool like) {
  return set_listed(client, service::like_list::albums, std::to_string(id), like);
}

Edit like_artist(YmClient client, std::uint64_t id, bool like) {
  return set_listed(client, service::like_list::artists, std::to_string(id), like);
}

Edit like_playlist(YmClient client, PlaylistKey key, bool like) {
  return set_listed(client, service::like_list::playlists, service::playlist_id(playlist_ref(key)),
                    like);
}

// Clips do not go through `set_listed`. Their own call decides what counts as success, and only
// its error is translated here.
Edit like_clip(YmClient client, std::uint64_t id, bool like) {
  const auto answer = AWAIT(service::set_clip_liked(client.api, id, like));
  co_return answer.map_error(map_service_error);
}

Edit create_playlist(YmClient client, std::string name, std::optional<TrackSummary> first_track) {
  auto answer = AWAIT(service::create_playlist(client.api, name));
  // Without a first track the acknowledgement is the whole result, and the answer is never decoded
  // for an id.
  if (const auto created = acknowledgement(answer); !created || !first_track) co_return created;

  const auto playlist = service::decode_response<service::Playlist>(
      client.api->settings.repair_observer, std::move(*answer));
  const auto key = playlist ? playlist_key(*playlist) : std::nullopt;
  if (!key) co_return fail(ClientError::Api, "the new playlist has no id");
  // The new playlist is fetched again by this call, which supplies the revision that the insert
  // needs.
  auto added = AWAIT(add_to_playlist(client, *key, *first_track));
  if (!added) {
    // The user is told to try again, which must not leave a second playlist of that name. The
    // failure reported stays that of the insert.
    const auto undone = AWAIT(delete_playlist(client, *key));
    static_cast<void>(undone);
  }
  co_return added;
}

Edit rename_playlist(YmClient client, PlaylistKey key, std::string name) {
  return acknowledged(service::rename_playlist(client.api, playlist_ref(key), std::move(name)));
}

Edit set_playlist_visibility(YmClient client, PlaylistKey key, bool is_public) {
  using enum service::PlaylistVisibility;
  return acknowledged(service::set_playlist_visibility(client.api, playlist_ref(key),
                                                       is_public ? Public : Private));
}

Edit delete_playlist(YmClient client, PlaylistKey key) {
  return acknowledged(service::delete_playlist(client.api, playlist_ref(key)));
}

Edit add_to_playlist(YmClient client, PlaylistKey key, TrackSummary track) {
  return change_tracks(client, key, [track](const Entries& entries) {
    // The index one past the last entry appends: with 5 entries the track goes in at 5. The size
    // is taken from the entries just fetched, so a retry still appends.
    return PlaylistDiff{InsertTrack{entries.size(), track_ref(track)}};
  });
}

Edit remove_playlist_track(YmClient client, PlaylistKey key, std::size_t index,
                           std::string track_id) {
  return change_tracks(client, key, [=](const Entries& entries) -> Result<PlaylistDiff> {
    // Checked again on a retry: if an entry was inserted above in the meantime, the index now
    // points at a different track, and the removal is refused instead of deleting that one.
    if (!holds_track(entries, index, track_id)) return playlist_has_changed();
    return PlaylistDiff{DeleteTrack{index}};
  });
}

Edit move_playlist_track(YmClient client, PlaylistKey key, TrackSummary track, std::size_t from,
                         std::size_t to) {
  return change_tracks(client, key, [=](const Entries& entries) -> Result<PlaylistDiff> {
    // The deletion comes first and shortens the list, so the last valid target is the old size
    // minus one. With 5 entries, 4 moves the track to the end and 5 is refused.
    if (!holds_track(entries, from, track.id) || to >= entries.size())
      return playlist_has_changed();
    // What goes back in is the entry itself: the row of an unavailable track knows less.
    auto moved = service::track_ref(entries[from]);
    // The row may have matched through the nested track while the entry's own id is empty. Such an
    // entry could be deleted but not put back, so the move is refused before anything is sent.
    if (moved.id.empty()) return fail(ClientError::Api, "the playlist's entry has no track id");
    // The shown row's album only fills a gap; an album that the entry names itself is kept.
    if (moved.album_id.empty()) moved.album_id = track_ref(track).album_id;
    // `to` counts in the list without the moved entry. Moving A from 0 to 2 in A, B, C, D leaves
    // B, C, D, and the insert at 2 gives B, C, A, D.
    return PlaylistDiff{DeleteTrack{from}, InsertTrack{to, std::move(moved)}};
  });
}

}  // namespace ym_api
