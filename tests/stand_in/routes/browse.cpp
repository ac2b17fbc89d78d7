// The catalogue's pages: home, chart, genres, podcasts, albums, artists and tracks.
#include "stand_in/routes/wire.hpp"

namespace stand_in {
namespace {

// Albums of exactly this year fill the new-releases block. Nothing here reads the clock, so the
// block does not change as time passes.
constexpr int newest_year = 2026;
// The limit is inclusive: 250 ids are answered and 251 are refused with 413.
constexpr std::size_t most_ids = 250;

template <class Test>
std::vector<Id> albums_where(Test test) {
  std::vector<Id> ids;
  for (const Album& album : core_albums()) {
    if (test(album)) ids.push_back(album.id);
  }
  return ids;
}

// A block name that matches none of the cases gives an empty array rather than a refusal, so
// landing can pass on whatever name it was asked for.
Json block_entities(const Call& call, std::string_view block) {
  Json entities = Json::array();
  const auto add = [&](const char* type, Json data) {
    entities.push_back({{"id", unique_text()}, {"type", type}, {"data", std::move(data)}});
  };
  if (block == "new-releases") {
    const auto is_new = [](const Album& album) {
      return album.kind != AlbumKind::Podcast &&
             (album.year == newest_year || album.id == known::album);
    };
    for (const Id album : albums_where(is_new)) add("album", album_json(call, album));
  }
  for (const Playlist& playlist : editorial_playlists(call.language)) {
    // Stopping here instead of skipping relies on the order of editorial_playlists: a playlist
    // below first_genre_kind that came after a genre's would be lost. Of those that remain, the
    // ones from first_personal_kind upwards are personal.
    if (playlist.key.kind >= first_genre_kind) break;
    const bool personal = playlist.key.kind >= first_personal_kind;
    if (block == "new-playlists" && !personal) add("playlist", playlist_json(call, playlist.key));
    if (block == "personalplaylists" && personal) {
      add("personal-playlist", {{"ready", true},
                                {"data", playlist_json(call, playlist.key)},
                                {"previewDescription", playlist.description}});
    }
  }
  return entities;
}

Json landing(const Call& call) {
  Json blocks = Json::array();
  for (const std::string& block : values_of(call.request.query, "blocks")) {
    blocks.push_back({{"id", block}, {"type", block}, {"entities", block_entities(call, block)}});
  }
  return {{"pumpkin", false}, {"blocks", std::move(blocks)}};
}

Json chart(const Call& call) {
  constexpr int shifts[] = {0, 2, -1, 5, 0, -3, 1, 0, 12, -2, -6};
  std::vector<Id> songs = pick_songs(seed_of("chart"), 50);
  // The known track must lead the chart exactly once. Without the erase it would appear twice
  // whenever the picks already held it; when they did not, the insert makes the list one longer
  // and the slice to 50 drops the last song.
  std::erase(songs, known::track);
  songs.insert(songs.begin(), known::track);
  Json entries = list_json(call, slice(songs, 0, 50), full_entry_json);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The eleven shifts repeat down the chart: the fourth entry has shift 5 and goes "up", the
    // sixth has -3 and goes "down", and the twelfth starts again with 0, "same". Listeners fall
    // with the place, from 900,000 / 3 = 300,000 to 900,000 / 4 = 225,000 and so on.
    const int shift = shifts[i % std::size(shifts)];
    entries[i]["chart"] = {{"position", i + 1},
                           {"progress", shift == 0 ? "same" : (shift > 0 ? "up" : "down")},
                           {"listeners", 900'000 / (i + 3)},
                           {"shift", shift}};
  }
  const std::string title = call.translate("Chart|Чарт");
  return {{"type", "chart"},
          {"title", title},
          {"chart", {{"uid", editorial_uid}, {"title", title}, {"tracks", std::move(entries)}}}};
}

Json podcasts(const Call&) {
  const auto is_podcast = [](const Album& album) { return album.kind == AlbumKind::Podcast; };
  return {{"type", "podcasts"}, {"podcasts", albums_where(is_podcast)}};
}

// Calls itself with each genre's id as the next parent, so a genre appears only if its parent was
// reached too. A genre with nothing below it still gets a subGenres array, an empty one.
Json genres_below(const Call& call, std::string_view parent) {
  Json list = Json::array();
  for (const Genre& genre : genres()) {
    if (genre.parent != parent) continue;
    list.push_back({{"id", genre.id},
                    {"title", call.translate(genre.title)},
                    {"titles",
                     {{"en", {{"title", in_language(genre.title, Language::English)}}},
                      {"ru", {{"title", in_language(genre.title, Language::Russian)}}}}},
                    {"color", genre.colour},
                    {"showInMenu", true},
                    {"subGenres", genres_below(call, genre.id)}});
  }
  return list;
}

Json genre_tree(const Call& call) {
  return genres_below(call, "");
}

Json tagged_playlists(const Call& call) {
  const auto keys = genre_playlists(call.captures[0]);
  // The untagged genre is refused even when it has playlists, with the same 404 as a tag that has
  // none.
  if (keys.empty() || call.captures[0] == known::untagged_genre) {
    refuse(404, "not-found", "no such tag");
  }
  return {{"ids", list_json(call, keys, [](const Call&, PlaylistKey key) {
             return Json{{"uid", key.owner}, {"kind", key.kind}};
           })}};
}

Json album_with_tracks(const Call& call) {
  const auto album = find_album(call.id(0));
  // An unknown album is an ordinary answer that carries an error field, not a refusal, so a client
  // has to look inside the result to notice it.
  if (!album) return {{"id", call.id(0)}, {"error", "not-found"}};
  Json json = album_json(call, album->id);
  // The volumes are equal slices, so the number of tracks must be a multiple of the number of
  // volumes, which must not be zero. With 12 tracks on 2 volumes the size is 6, and the slices
  // start at 0 and 6.
  const std::size_t size = album->tracks.size() / album->volumes;
  for (int volume = 0; volume < album->volumes; ++volume) {
    json["volumes"].push_back(
        list_json(call, slice(album->tracks, volume * size, size), track_json));
  }
  return json;
}

bool is_by(Id track, Id artist) {
  return contains(find_track(track)->artists, artist);
}

Json artist_brief(const Call& call) {
  const Id id = call.id(0);
  if (!find_artist(id)) return Json::object();
  std::vector<Id> songs = core_songs();
  std::erase_if(songs, [id](Id song) { return !is_by(song, id); });
  // The openers of albums are the hits.
  std::ranges::stable_sort(songs, {}, [](Id song) { return song % 100; });
  // The whole list of artists is compared, so an album shared with someone else is not the
  // artist's own. It can still be listed under alsoAlbums, if one of the artist's songs is on it.
  const auto is_own = [id](const Album& album) { return album.artists == std::vector{id}; };
  const auto appears_on = [&](const Album& album) {
    return !is_own(album) && std::ranges::count(songs, album.id, album_of) > 0;
  };
  std::vector<Id> similar;
  for (const Artist& other : Dice(id).shuffled(core_artists())) {
    if (other.id != id) similar.push_back(other.id);
  }
  return {{"artist", artist_json(call, id)},
          {"popularTracks", list_json(call, slice(songs, 0, 10), track_json)},
          {"albums", list_json(call, albums_where(is_own), album_json)},
          {"alsoAlbums", list_json(call, albums_where(appears_on), album_json)},
          {"similarArtists", list_json(call, slice(similar, 0, 6), artist_json)},
          {"stats", {{"lastMonthListeners", 90'000 + Dice(~id).below(2'400'000)}}}};
}

// Here a clip comes wrapped, with its artists beside it.
Json wrapped_clip(const Call& call, Id id) {
  // Moves the flat fields of clip_json into the nested shape, where the thumbnail becomes the
  // cover's uri. A const Json cannot add a key that it lacks, so clip_json must supply the title,
  // duration, thumbnail and artists.
  const Json clip = clip_json(call, id);
  const Json inner = {{"id", id},
                      {"title", clip["title"]},
                      {"duration", clip["duration"]},
                      {"cover", {{"uri", clip["thumbnail"]}}}};
  return {{"type", "clip"}, {"data", {{"clip", inner}, {"artists", clip["artists"]}}}};
}

Json artist_clips(const Call& call) {
  std::vector<Id> clips = core_clips();
  std::erase_if(clips, [&](Id clip) { return !is_by(find_clip(clip)->id, call.id(0)); });
  return clip_page_json(call, clips, wrapped_clip);
}

Json similar_tracks(const Call& call) {
  const Track track = or_not_found(find_track(call.id(0)));
  std::vector<Id> similar = pick_songs(track.id, 12, find_album(track.album)->genre);
  // The picks may include the track itself, so twelve picks can leave eleven similar tracks. A
  // track without artists gets an empty list instead.
  std::erase(similar, track.id);
  if (track.artists.empty()) similar.clear();
  return {{"track", track_json(call, track.id)},
          {"similarTracks", list_json(call, similar, track_json)}};
}

// The service keeps no order, and answering backwards shows up a client that relies on one.
template <class Key>
Json by_ids(const Call& call, std::string_view name, Key (*parse)(std::string_view),
            Json (*convert)(const Call&, Key)) {
  std::vector<Key> keys;
  for (const std::string& text : call.form_list(name)) keys.push_back(parse(text));
  // The count is checked after parsing, so a malformed id is refused with 400 even in a list that
  // is too long. Repeated ids count separately and are answered separately.
  if (keys.size() > most_ids) refuse(413, "validate", "too many ids");
  std::ranges::reverse(keys);
  return list_json(call, keys, convert);
}

Json tracks_by_ids(const Call& call) {
  return by_ids(call, "track-ids", to_id, track_json);
}

Json albums_by_ids(const Call& call) {
  return by_ids(call, "album-ids", to_id, album_json);
}

Json playlists_by_ids(const Call& call) {
  return by_ids(call, "playlist-ids", to_playlist_key, playlist_json);
}

}  // namespace

// A capture's number is the place of its "{}" in the path, from 0, so changing a path can change
// what call.id(0) means to its handler. These handlers return Json, which makes them ApiHandlers:
// they need a token and are answered in the envelope.
Routes browse_routes() {
  return {{"GET", "/landing3", landing},
          {"GET", "/landing3/chart", chart},
          {"GET", "/landing3/podcasts", podcasts},
          {"GET", "/genres", genre_tree},
          {"GET", "/tags/{}/playlist-ids", tagged_playlists},
          {"GET", "/albums/{}/with-tracks", album_with_tracks},
          {"GET", "/artists/{}/brief-info", artist_brief},
          {"GET", "/artists/{}/blocks/artist-clips", artist_clips},
          {"GET", "/tracks/{}/similar", similar_tracks},
          {"POST", "/tracks", tracks_by_ids},
          {"POST", "/albums", albums_by_ids},
          {"POST", "/playlists/list", playlists_by_ids}};
}

}  // namespace stand_in
