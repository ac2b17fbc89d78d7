/*
 * Builds the JSON records that the route handlers send. Short references to artists and albums are
 * nested in other records, and the full artist and album records start from the same references
 * and add to them. A lookup that fails at the top of a record gives null, which list_json drops,
 * while the references take for granted that their subject exists. Optional fields are left out
 * rather than sent empty.
 */
#include "stand_in/routes/wire.hpp"

#include <fmt/core.h>

namespace stand_in {
namespace {

std::string cover_of(const Call& call, std::string_view kind, Id id) {
  return cover_uri(call, kind, std::to_string(id));
}

int likes_of(Id id) {
  // Drawn from the id alone, so a record shows the same count in each request.
  return 2'000 + Dice(id).below(480'000);
}

// The short forms that stand inside other records.

Json artist_reference(const Call& call, Id id) {
  return {{"id", id},
          {"name", find_artist(id)->name},
          {"various", false},
          {"cover", {{"type", "from-artist-photos"}, {"uri", cover_of(call, "artist", id)}}}};
}

Json album_reference(const Call& call, const Album& album) {
  Json json = {{"id", album.id},
               {"title", album.title},
               {"metaType", album.kind == AlbumKind::Podcast ? "podcast" : "music"},
               {"year", album.year},
               {"coverUri", cover_of(call, "album", album.id)},
               {"trackCount", album.tracks.size()},
               {"available", true}};
  if (!album.version.empty()) json["version"] = album.version;
  if (!album.genre.empty()) json["genre"] = album.genre;
  // An album of any other kind has no "type" at all.
  if (album.kind == AlbumKind::Single) json["type"] = "single";
  if (album.kind == AlbumKind::Compilation) json["type"] = "compilation";
  if (album.kind == AlbumKind::Podcast) json["type"] = "podcast";
  return json;
}

Json owner_json(const Call& call, Id uid) {
  // An account is known only by its user, so the uid is found by trying both.
  for (const User user : {User::First, User::Second}) {
    const auto account = call.state.account(user);
    if (account->uid != uid) continue;
    return {{"uid", uid}, {"login", account->login}, {"name", account->name}};
  }
  // Any uid that belongs to neither user is shown as the editors.
  return {{"uid", uid}, {"login", "editors"}, {"name", call.translate("The Editors|Редакция")}};
}

Json playlist_cover(const Call& call, const Playlist& playlist) {
  constexpr std::size_t mosaic_size = 4;
  // An editorial playlist has a picture of its own. Others get a mosaic of the album covers of
  // their first four tracks, or fewer if the playlist is shorter; tracks of one album repeat its
  // cover.
  if (playlist.key.owner == editorial_uid) {
    return {{"type", "pic"}, {"uri", cover_of(call, "playlist", playlist.key.kind)}};
  }
  // Without tracks there is nothing to tile, so the cover is an object that holds an error.
  if (playlist.tracks.empty()) return {{"error", "cover doesn't exist"}};
  Json tiles = Json::array();
  for (const Id track : slice(playlist.tracks, 0, mosaic_size)) {
    tiles.push_back(cover_of(call, "album", album_of(track)));
  }
  return {{"type", "mosaic"}, {"itemsUri", std::move(tiles)}};
}

}  // namespace

std::string cover_uri(const Call& call, std::string_view kind, std::string_view name) {
  // fmt gives meaning only to braces, so both percent signs reach the client, which puts a size
  // such as "200x200" in their place.
  return fmt::format("{}/covers/{}-{}/%%", call.files_url, kind, name);
}

Json artist_json(const Call& call, Id id) {
  const auto artist = find_artist(id);
  if (!artist) return nullptr;
  Json json = artist_reference(call, id);
  json["genres"] = Json::array({call.translate(find_genre(artist->genre)->title)});
  json["likesCount"] = likes_of(id);
  json["available"] = true;
  return json;
}

Json album_json(const Call& call, Id id) {
  const auto album = find_album(id);
  if (!album) return nullptr;
  Json json = album_reference(call, *album);
  json["artists"] = list_json(call, album->artists, artist_reference);
  // The label's id is computed from its name, so albums of one label agree on it; it lies between
  // 0 and 999.
  json["labels"] = Json::array({{{"id", seed_of(album->label) % 1000}, {"name", album->label}}});
  // The month runs from 1 to 9, so the literal 0 before it makes two digits: id 17 leaves 8, which
  // gives month 09.
  json["releaseDate"] = fmt::format("{}-0{}-14T00:00:00+03:00", album->year, id % 9 + 1);
  json["likesCount"] = likes_of(id);
  return json;
}

Json track_json(const Call& call, Id id) {
  const auto track = call.state.track(id);
  if (!track) return nullptr;
  const bool synced = track->lyrics == Lyrics::Synced;
  // Synced lyrics count as text lyrics too, so a synced track reports both.
  const bool plain = synced || track->lyrics == Lyrics::Plain;
  Json json = {
      {"id", std::to_string(id)},
      {"realId", std::to_string(id)},
      {"title", track->title},
      {"type", track->artists.empty() ? "podcast-episode" : "music"},
      {"available", track->available},
      {"durationMs", track->length.count()},
      {"coverUri", cover_of(call, "album", track->album)},
      {"artists", list_json(call, track->artists, artist_reference)},
      {"lyricsAvailable", plain},
      {"lyricsInfo", {{"hasAvailableSyncLyrics", synced}, {"hasAvailableTextLyrics", plain}}}};
  // The key doesn't exist yet, and push_back turns the null it creates into an array. The track's
  // album must be in the catalogue.
  json["albums"].push_back(album_reference(call, *find_album(track->album)));
  if (!track->version.empty()) json["version"] = track->version;
  if (track->is_explicit) json["contentWarning"] = "explicit";
  return json;
}

Json clip_json(const Call& call, Id id) {
  const auto track = find_clip(id);
  if (!track) return nullptr;
  // A clip is a track found under an id of its own, so both ids are sent. Its duration is in whole
  // seconds, rounded down: 215,900 ms gives 215, whereas track_json sends milliseconds.
  return {{"clipId", id},
          {"title", track->title},
          {"duration", std::chrono::floor<std::chrono::seconds>(track->length).count()},
          {"thumbnail", cover_of(call, "clip", id)},
          {"trackIds", Json::array({track->id})},
          {"artists", list_json(call, track->artists, artist_reference)}};
}

Json playlist_json(const Call& call, PlaylistKey key) {
  // The key may come from a request, so a playlist that isn't found yields null before anything is
  // read from it.
  const auto playlist = call.playlist(key);
  if (!playlist) return nullptr;
  Json json = {{"uid", key.owner},
               {"kind", key.kind},
               {"owner", owner_json(call, key.owner)},
               {"title", playlist->title},
               {"revision", playlist->revision},
               {"trackCount", playlist->tracks.size()},
               {"visibility", playlist->is_public ? "public" : "private"},
               {"cover", playlist_cover(call, *playlist)},
               {"available", true}};
  if (!playlist->description.empty()) json["description"] = playlist->description;
  return json;
}

Json entry_json(const Call&, Id track) {
  return {{"id", std::to_string(track)},
          {"albumId", std::to_string(album_of(track))},
          {"timestamp", "2026-05-17T09:30:00+00:00"}};
}

Json full_entry_json(const Call& call, Id track) {
  Json entry = entry_json(call, track);
  // Replaces the string id of the bare entry with a number.
  entry["id"] = track;
  // When the track has no record, the entry stays in the list without its "track" field.
  if (Json record = track_json(call, track); !record.is_null()) entry["track"] = std::move(record);
  return entry;
}

Json clip_page_json(const Call& call, const std::vector<Id>& clips,
                    Json (*convert)(const Call&, Id)) {
  const Id page = to_id(call.query("page"));
  const Id size = to_id(call.query("pageSize"));
  // Pages count from 0: page 2 of size 10 skips 20 clips. The total counts all the clips,
  // including those that the conversion leaves out.
  return {{"items", list_json(call, slice(clips, page * size, size), convert)},
          {"pager", {{"page", page}, {"perPage", size}, {"total", clips.size()}}}};
}

}  // namespace stand_in
