// Reading playlists, and editing one's own.
#include "stand_in/routes/wire.hpp"

namespace stand_in {
namespace {

PlaylistKey key_in_path(const Call& call) {
  return {call.id(0), call.id(1)};
}

Json whole_playlist(const Call& call, PlaylistKey key) {
  // A private playlist of another user is refused with 404 here, like a missing one.
  const Playlist playlist = or_not_found(call.playlist(key));
  Json json = playlist_json(call, key);
  // These must agree even when an edit comes between the two readings.
  json["revision"] = playlist.revision;
  // The editorial playlist is the exception that sends short entries, so a client has to cope with
  // both forms.
  json["tracks"] = list_json(call, playlist.tracks,
                             key == known::editorial_playlist ? entry_json : full_entry_json);
  return json;
}

Json read(const Call& call) {
  return whole_playlist(call, key_in_path(call));
}

Json list(const Call& call) {
  std::vector<PlaylistKey> keys;
  // The account lives as long as the loop, so the lock is gone before list_json converts the keys.
  for (const auto account = call.own_account(); const Playlist& playlist : account->playlists) {
    keys.push_back(playlist.key);
  }
  return list_json(call, keys, playlist_json);
}

std::string checked_title(std::string title) {
  if (title.empty()) refuse(400, "validate", "the title is empty");
  return title;
}

bool is_public(std::string_view visibility) {
  if (visibility != "public" && visibility != "private") refuse(400, "validate", "bad visibility");
  return visibility == "public";
}

Json create(const Call& call) {
  Playlist playlist{.key = {call.id(0), known::own_playlist.kind},
                    .title = checked_title(call.form("title")),
                    .is_public = is_public(call.form("visibility"))};
  {
    // The inner block releases the lock before whole_playlist, which may have to lock the account
    // again to see who is asking.
    const auto account = call.own_account();
    for (const Playlist& other : account->playlists) {
      // The new kind is one above the highest in use: beside 1003 and 1007 it becomes 1008. With
      // no other playlist it stays that of known::own_playlist.
      playlist.key.kind = std::max(playlist.key.kind, other.key.kind + 1);
    }
    account->playlists.insert(account->playlists.begin(), playlist);
  }
  return whole_playlist(call, playlist.key);
}

Json remove(const Call& call) {
  const auto is_named = [&](const Playlist& playlist) { return playlist.key == key_in_path(call); };
  // The count of erased playlists tells whether the path named one of the caller's own.
  if (std::erase_if(call.own_account()->playlists, is_named) == 0) {
    refuse(404, "not-found", "no such playlist");
  }
  return "ok";
}

// Answers with the playlist as `change` leaves it.
template <void (*change)(const Call&, Playlist&)>
Json edit(const Call& call) {
  {
    const auto account = call.own_account();
    const auto found = std::ranges::find(account->playlists, key_in_path(call), &Playlist::key);
    if (found == account->playlists.end()) refuse(404, "not-found", "no such playlist");
    // A change refuses by throwing, which skips the increment, so the revision rises only for a
    // change that was applied. The block ends before read so that the lock is free again.
    change(call, *found);
    ++found->revision;
  }
  return read(call);
}

void set_name(const Call& call, Playlist& playlist) {
  playlist.title = checked_title(call.form("value"));
}

void set_visibility(const Call& call, Playlist& playlist) {
  playlist.is_public = is_public(call.form("value"));
}

void apply_step(const Json& step, std::vector<Id>& tracks) {
  const auto place = [&](const char* name) {
    const auto index = step.at(name).get<std::size_t>();
    // An index equal to the size is allowed: it is where an insert appends and where a delete up
    // to the end stops.
    if (index > tracks.size()) refuse(400, "wrong-diff", "an index is out of range");
    return tracks.begin() + static_cast<std::ptrdiff_t>(index);
  };
  if (step.at("op") == "insert") {
    std::vector<Id> added;
    for (const Json& track : step.at("tracks")) {
      added.push_back(to_id(track.at("id").get<std::string>()));
    }
    // The place is checked against the list as the earlier steps have left it, not as the client
    // first saw it.
    tracks.insert(place("at"), added.begin(), added.end());
  } else if (step.at("op") == "delete" && place("from") < place("to")) {
    // The end is exclusive: from 2 to 4 removes the tracks at 2 and 3. An empty or backward range
    // does not get here and is refused below.
    tracks.erase(place("from"), place("to"));
  } else {
    refuse(400, "wrong-diff", "a step is neither an insert nor a delete");
  }
}

// All of the steps apply, or none.
void apply_diff(const Call& call, Playlist& playlist) {
  if (to_id(call.form("kind")) != playlist.key.kind) refuse(400, "validate", "wrong kind");
  // The revisions are compared as text, and a difference means that the client built its diff on
  // an older state of the playlist.
  if (call.form("revision") != std::to_string(playlist.revision)) {
    refuse(412, "wrong-revision", "the playlist has changed");
  }
  // The steps work on a copy, so when the second of three is refused the playlist still has its
  // old tracks.
  std::vector<Id> tracks = playlist.tracks;
  for (const Json& step : Json::parse(call.form("diff"))) apply_step(step, tracks);
  playlist.tracks = std::move(tracks);
}

}  // namespace

// The path that ends in "list" stands ahead of the one with "{}" in that place, whose pattern
// would fit it too.
Routes playlist_routes() {
  return {{"GET", "/users/{}/playlists/list", list},
          {"GET", "/users/{}/playlists/{}", read},
          {"POST", "/users/{}/playlists/create", create},
          {"POST", "/users/{}/playlists/{}/delete", remove},
          {"POST", "/users/{}/playlists/{}/name", edit<set_name>},
          {"POST", "/users/{}/playlists/{}/visibility", edit<set_visibility>},
          {"POST", "/users/{}/playlists/{}/change", edit<apply_diff>}};
}

}  // namespace stand_in
