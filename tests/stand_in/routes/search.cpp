// Searching the catalogue's core, with corrections and suggestions.
#include <numeric>

#include "stand_in/routes/wire.hpp"

namespace stand_in {
namespace {

constexpr std::size_t page_size = 20;
constexpr std::size_t most_suggestions = 8;
// Also sets how long a text must be before it is corrected at all: more than twice this many
// bytes.
constexpr std::size_t most_typos = 2;

// In the order in which they compete for the best result.
constexpr std::string_view types[] = {"artist", "album", "track", "playlist", "podcast"};

// Matching looks at name and context together, but ranking looks at the name alone.
struct Entry {
  std::string_view type;
  Id id;  // A playlist's kind.
  std::string name;
  std::string context;  // Also finds it.
};

// Texts are in lower case.
std::vector<Entry> make_index(Language language) {
  std::vector<Entry> entries;
  const auto add = [&](std::string_view type, Id id, std::string name, std::string context) {
    entries.push_back({type, id, lower_case(std::move(name)), lower_case(std::move(context))});
  };
  for (const Artist& artist : core_artists()) add("artist", artist.id, artist.name, "");
  for (const Album& album : core_albums()) {
    add(album.kind == AlbumKind::Podcast ? "podcast" : "album", album.id, album.title,
        artist_names(album.artists));
  }
  for (const Track& track : core_tracks()) {
    // Tracks without artists, which track_json calls podcast episodes, stay out of the index.
    if (track.artists.empty()) continue;
    add("track", track.id, track.title,
        artist_names(track.artists) + " " + find_album(track.album)->title);
  }
  for (const Playlist& playlist : editorial_playlists(language)) {
    // The kind is enough, because found_json puts editorial_uid back as the owner.
    add("playlist", playlist.key.kind, playlist.title, "");
  }
  return entries;
}

// 0 for the very name, 1 for its beginning, 2 for a part of it, 3 for anything else.
int remoteness(const Entry& entry, const std::string& text) {
  // For "moon", the name "moon" gives 0, "moonlight" 1 and "blue moon" 2; an entry found only
  // through its context, or by words that stand apart, gives 3.
  if (entry.name.starts_with(text)) return entry.name == text ? 0 : 1;
  return entry.name.find(text) != text.npos ? 2 : 3;
}

// The entries that hold every word of the text, nearest first.
std::vector<Entry> find(std::vector<Entry> entries, const std::string& text) {
  const auto words = split(text, ' ');
  // A word may match inside a longer one, and different words may match in the name and in the
  // context, so an artist plus a title finds the track. A text without words finds nothing rather
  // than everything.
  std::erase_if(entries, [&](const Entry& entry) {
    const std::string all = entry.name + " " + entry.context;
    const auto is_lacking = [&](const std::string& word) { return all.find(word) == all.npos; };
    return words.empty() || std::ranges::any_of(words, is_lacking);
  });
  // The sort must be stable: entries equally near keep the order of the index, which is artists,
  // albums with podcasts, tracks, then playlists.
  std::ranges::stable_sort(entries, {}, [&](const Entry& e) { return remoteness(e, text); });
  return entries;
}

// The Levenshtein distance, kept in a single row: row[i] is the cost of turning the letters read
// so far into the first i letters of `to`. From "ab" to "b" the row goes 0 1, then 1 1, then 2 1,
// so the result is 1. It counts bytes, so a Cyrillic letter in UTF-8 may cost two.
std::size_t edit_distance(std::string_view from, std::string_view to) {
  std::vector<std::size_t> row(to.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : from) {
    std::size_t diagonal = row[0]++;
    for (std::size_t i = 1; i < row.size(); ++i) {
      const std::size_t replaced = diagonal + (letter != to[i - 1]);
      // The old row[i] is the diagonal of the next column, so it has to be saved as it is
      // overwritten.
      diagonal = std::exchange(row[i], std::min({replaced, row[i] + 1, row[i - 1] + 1}));
    }
  }
  return row.back();
}

std::optional<std::string> correction(const std::vector<Entry>& index, const std::string& text) {
  // Texts of up to four bytes are left alone, since two edits could turn them into an unrelated
  // name. A text that finds something needs no correction.
  if (text.size() <= 2 * most_typos || !find(index, text).empty()) return std::nullopt;
  for (const Entry& entry : index) {
    // Takes the first name in index order that is near enough, not the nearest of all.
    if (edit_distance(text, entry.name) <= most_typos) return entry.name;
  }
  return std::nullopt;
}

Json found_json(const Call& call, const Entry& entry) {
  if (entry.type == "artist") return artist_json(call, entry.id);
  if (entry.type == "track") return track_json(call, entry.id);
  if (entry.type == "playlist") return playlist_json(call, {editorial_uid, entry.id});
  // Albums and podcasts both carry album ids.
  return album_json(call, entry.id);
}

Json search(const Call& call) {
  const std::string asked = call.query("text");
  const std::string type = call.query("type");
  const Id page = to_id(call.query("page"));
  if (type != "all" && !contains(types, type)) refuse(400, "validate", "unknown type");

  const auto index = make_index(call.language);
  const auto corrected = correction(index, lower_case(asked));
  const auto found = find(index, corrected.value_or(lower_case(asked)));
  // The text is echoed as it was asked, even when the results are those of the corrected one.
  Json json = {{"text", asked}, {"page", page}, {"misspellCorrected", corrected.has_value()}};
  if (corrected) json.update({{"misspellOriginal", asked}, {"misspellResult", *corrected}});
  // The best result belongs to the first page of a search over all types; other searches go
  // without it.
  if (type == "all" && page == 0 && !found.empty()) {
    json["best"] = {{"type", found[0].type}, {"result", found_json(call, found[0])}};
  }
  for (const std::string_view group : types) {
    // Each group filters its own copy, so the nearest-first order holds within the group.
    std::vector<Entry> members = found;
    std::erase_if(members, [&](const Entry& entry) { return entry.type != group; });
    if (members.empty() || (type != "all" && type != group)) continue;
    // Pages count from 0, so page 1 starts at the 21st member. The total covers the whole group,
    // not just this page.
    json[std::string(group) + "s"] = {
        {"total", members.size()},
        {"perPage", page_size},
        {"results", list_json(call, slice(members, page * page_size, page_size), found_json)}};
  }
  return json;
}

Json suggest(const Call& call) {
  std::vector<std::string> names;
  for (const Entry& entry : find(make_index(call.language), lower_case(call.query("part")))) {
    // An album and a track may share a name. Repeats are dropped before the list is cut to its
    // limit, so they don't use up places.
    if (!contains(names, entry.name)) names.push_back(entry.name);
  }
  return {{"suggestions", slice(names, 0, most_suggestions)}};
}

}  // namespace

Routes search_routes() {
  return {{"GET", "/search", search}, {"GET", "/search/suggest", suggest}};
}

}  // namespace stand_in
