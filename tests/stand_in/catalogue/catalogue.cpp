/*
 * Answers lookups of artists, albums, tracks and clips from two sources. The core is built from
 * the written tables on first use and then kept, each list derived from an earlier one: tracks
 * from albums, songs from tracks. Filler albums and tracks are not stored but made afresh from
 * their id at each lookup, with Dice seeded by that id, so a large library costs no memory. A
 * track's id contains its album's, which is how a lookup finds the right source.
 */
#include "stand_in/catalogue/catalogue.hpp"

#include <tuple>

#include "stand_in/catalogue/releases.hpp"
#include "stand_in/tools.hpp"

namespace stand_in {
namespace {

// Album ids from here to the last filler album are made up on demand, so the ids of core albums
// must stay below.
constexpr Id first_filler_album = 100'000;
constexpr Id last_filler_album = 9'999'999;
constexpr std::size_t filler_album_size = 10;

constexpr std::string_view labels[] = {"Tin Roof Records", "Halfmoon Tapes", "Lantern & Wire",
                                       "Ninth Wave Recordings"};
constexpr std::string_view wordless_genres[] = {"jazz", "classical", "ambient", "soundtrack", ""};

// The position in this list is the clip's number: the first entry belongs to known::clip, the next
// to the id after it. Inserting in the middle would give later clips other tracks.
constexpr Id clip_tracks[] = {100101, 100105, 100301, 100601, 100701, 100801, 100901,
                              101101, 101401, 101501, 101701, 102001, 102201, 100702};

// Tracks count from 1: index 0 of album 1001 is 100101. The index must stay below 99, as 99 would
// already give 100200, an id under the next album.
Id track_id(Id album, std::size_t index) {
  return album * 100 + index + 1;
}

std::pair<std::string, std::string> title_and_version(std::string_view text) {
  auto halves = split(text, '~');
  // Text without "~" has no second half, and the resize supplies an empty version, so both
  // elements can be read.
  halves.resize(2);
  return {halves[0], halves[1]};
}

std::string filler_title(Id id, Id artist) {
  constexpr std::string_view english[2][16] = {
      {"Golden", "Restless", "Paper", "Electric", "Quiet", "Northern", "Borrowed", "Velvet", "Last",
       "Hollow", "Silver", "Sunday", "Distant", "Wild", "Midnight", "Amber"},
      {"Hours", "Rivers", "Letters", "Skyline", "Gardens", "Engines", "Weather", "Arcade", "Tides",
       "Mirrors", "Avenue", "Signals", "Orchard", "Season", "Balcony", "Static"}};
  constexpr std::string_view russian[2][8] = {
      {"Тихий", "Поздний", "Северный", "Бумажный", "Летний", "Чужой", "Синий", "Первый"},
      {"вечер", "город", "ветер", "поезд", "свет", "дождь", "берег", "разговор"}};
  // Seeding with the id gives the same title at each lookup, which matters because filler is never
  // stored.
  Dice dice(id);
  const auto two_words = [&](const auto& words) {
    // The first word is drawn in a statement of its own, because the operands of + may be
    // evaluated in either order and the two draws could change places.
    const std::string first(dice.pick(words[0]));
    return first + " " + std::string(dice.pick(words[1]));
  };
  // The language of the title follows the artist's name. The artist must be a core one, since the
  // result is used unchecked; both callers pick theirs from the core list.
  return is_russian(find_artist(artist)->name) ? two_words(russian) : two_words(english);
}

Album make_album(Id id, const WrittenAlbum& written, std::size_t track_count) {
  Album album{.id = id,
              .kind = written.kind,
              .year = written.year,
              .label = std::string(Dice(id).pick(labels)),
              .volumes = id == known::two_volume_album ? 2 : 1};
  std::tie(album.title, album.version) = title_and_version(written.title);
  // An album whose artist is not found and that is no compilation keeps an empty artist list; its
  // tracks take over that list and so stay out of core_songs.
  if (const auto artist = find_artist(written.artist)) {
    album.artists = {artist->id};
    album.genre = artist->genre;
  } else if (written.kind == AlbumKind::Compilation) {
    album.artists = {known::artist + 1, known::artist + 2};
    album.genre = known::genre;
  }
  for (std::size_t i = 0; i < track_count; ++i) album.tracks.push_back(track_id(id, i));
  return album;
}

// The order of the checks matters: the genre decides first, even for filler, and the positions
// below apply to core albums alone.
Lyrics lyrics_of(Id id, const Album& album) {
  if (contains(wordless_genres, album.genre)) return Lyrics::None;
  if (album.id >= first_filler_album) return Lyrics::Synced;
  // The position within the album is compared, not the whole id, so in each core album that has
  // words, the tracks at these positions have the same kind of lyrics as the known ones.
  switch (id % 100) {
    case known::plain_lyrics_track % 100: return Lyrics::Plain;
    case known::lrclib_track % 100: return Lyrics::OnlyAtLrclib;
    case known::no_lyrics_track % 100: return Lyrics::None;
    default: return Lyrics::Synced;
  }
}

// The draws come in a fixed order, first the length and then the guest. Adding one in between
// would change the later results for existing ids.
Track make_track(Id id, const Album& album, std::string_view title) {
  Dice dice(id);
  Track track{.id = id,
              .album = album.id,
              .artists = album.artists,
              .length = std::chrono::seconds(118 + dice.below(110)),
              .lyrics = lyrics_of(id, album),
              .available = id != known::unavailable_track,
              .is_explicit = id == known::explicit_track || album.genre == "hiphop"};
  std::tie(track.title, track.version) = title_and_version(title);
  // Track n of a compilation belongs to the nth core artist: one ending in 03 goes to
  // known::artist + 2. A compilation must therefore not have more tracks than there are core
  // artists.
  if (album.kind == AlbumKind::Compilation) track.artists = {known::artist + id % 100 - 1};
  const Id guest = dice.pick(core_artists()).id;
  const bool has_guest = album.id > known::podcast && dice.chance(0.1);
  // A track without artists must not gain a guest, as that would let it into core_songs, and no
  // artist is listed twice.
  if (has_guest && !track.artists.empty() && guest != track.artists[0]) {
    track.artists.push_back(guest);
  }
  return track;
}

// `list` is in the order of its ids.
template <class T>
std::optional<T> find_in(const std::vector<T>& list, Id id) {
  // The binary search returns the first id not below the wanted one, which may be a different id
  // or the end, so both are checked. A copy is returned.
  const auto found = std::ranges::lower_bound(list, id, {}, &T::id);
  return found != list.end() && found->id == id ? std::optional(*found) : std::nullopt;
}

}  // namespace

// Text may hold two languages, as in "Home|Дом". Without a bar the search gives npos, and the
// whole text serves for both.
std::string in_language(std::string_view text, Language language) {
  const std::size_t bar = text.find('|');
  const bool second = language == Language::Russian && bar != text.npos;
  return std::string(second ? text.substr(bar + 1) : text.substr(0, bar));
}

// In UTF-8 the letters of the Russian alphabet begin with one of these two bytes. The first
// character alone decides.
bool is_russian(std::string_view text) {
  return text.starts_with('\xd0') || text.starts_with('\xd1');
}

const std::vector<Artist>& core_artists() {
  static const auto artists = [] {
    std::vector<Artist> list;
    for (const auto& [name, genre] : written_artists) {
      // The size before the insertion is the offset of the new id, so ids rise in table order, as
      // find_in needs.
      list.push_back({known::artist + list.size(), std::string(name), std::string(genre)});
    }
    return list;
  }();
  return artists;
}

const std::vector<Album>& core_albums() {
  static const auto albums = [] {
    std::vector<Album> list;
    for (const WrittenAlbum& written : written_albums) {
      // One more title than there are separators; this must agree with split in core_tracks, which
      // pairs titles with these ids by index.
      const std::size_t track_count = std::ranges::count(written.tracks, ';') + 1;
      list.push_back(make_album(known::album + list.size(), written, track_count));
    }
    return list;
  }();
  return albums;
}

const std::vector<Track>& core_tracks() {
  static const auto tracks = [] {
    std::vector<Track> list;
    for (const Album& album : core_albums()) {
      // Subtracting known::album gives the album's row in the table back, as ids were handed out
      // in that order.
      const auto titles = split(written_albums[album.id - known::album].tracks, ';');
      for (std::size_t i = 0; i < titles.size(); ++i) {
        list.push_back(make_track(album.tracks[i], album, titles[i]));
      }
    }
    return list;
  }();
  return tracks;
}

const std::vector<Id>& core_songs() {
  static const auto songs = [] {
    std::vector<Id> list;
    for (const Track& track : core_tracks()) {
      // Leaves out what cannot be played and what has no artist to show.
      if (track.available && !track.artists.empty()) list.push_back(track.id);
    }
    return list;
  }();
  return songs;
}

std::vector<Id> core_clips() {
  std::vector<Id> clips;
  while (clips.size() < std::size(clip_tracks)) clips.push_back(known::clip + clips.size());
  return clips;
}

Id filler_album(std::size_t index) {
  return first_filler_album + index;
}

Id filler_track(std::size_t index) {
  // Neighbours come from different albums, as in a library that has grown over years.
  constexpr std::size_t albums_in_turn = 25;
  // A shelf is 25 albums of 10 tracks, or 250 indexes. Indexes 0 and 1 are the first tracks of
  // filler albums 0 and 1, index 25 is the second track of album 0, and index 250 starts the next
  // shelf with album 25. No two indexes share a track.
  const std::size_t shelf = index / (albums_in_turn * filler_album_size);
  return track_id(filler_album(shelf * albums_in_turn + index % albums_in_turn),
                  index / albums_in_turn % filler_album_size);
}

std::optional<Artist> find_artist(Id id) {
  return find_in(core_artists(), id);
}

std::optional<Album> find_album(Id id) {
  if (id < first_filler_album || id > last_filler_album) return find_in(core_albums(), id);
  // The inverted id gives draws apart from those that make_album and filler_title make with the
  // plain id.
  Dice dice(~id);
  const Id artist = dice.pick(core_artists()).id;
  return make_album(id, {artist, filler_title(id, artist), 1998 + dice.below(28)},
                    filler_album_size);
}

std::optional<Track> find_track(Id id) {
  if (album_of(id) < first_filler_album) return find_in(core_tracks(), id);
  const auto album = find_album(album_of(id));
  // Filler albums have ten tracks, so an id ending in 11 belongs to none, even though its album
  // exists.
  if (!album || !contains(album->tracks, id)) return std::nullopt;
  return make_track(id, *album, filler_title(id, album->artists[0]));
}

std::optional<Track> find_clip(Id id) {
  if (album_of(id) >= first_filler_album) return find_track(id);
  // An id below known::clip becomes a huge number in the unsigned comparison, so one check covers
  // both ends. The track returned carries its own id, not the clip's.
  const Id index = id - known::clip;
  return index < std::size(clip_tracks) ? find_track(clip_tracks[index]) : std::nullopt;
}

std::string artist_names(const std::vector<Id>& artists) {
  std::string names;
  // Each id must belong to a core artist, as the lookup is used unchecked.
  for (const Id id : artists) names += (names.empty() ? "" : ", ") + find_artist(id)->name;
  return names;
}

}  // namespace stand_in
