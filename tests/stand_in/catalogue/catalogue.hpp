// The invented catalogue. Its core is written by hand and is what browsing and searching find;
// behind that lies as much filler as a large library needs, made up from its ids. None of it ever
// changes, so any thread may read it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stand_in/records.hpp"

namespace stand_in {

enum class Language { English, Russian };

// One half of "English|Русский". A text without the bar serves both.
std::string in_language(std::string_view text, Language language);
bool is_russian(std::string_view text);

constexpr Id album_of(Id track) {
  return track / 100;
}

const std::vector<Artist>& core_artists();
const std::vector<Album>& core_albums();
const std::vector<Track>& core_tracks();
// The core's tracks that can be played, less the podcasts' episodes.
const std::vector<Id>& core_songs();
std::vector<Id> core_clips();

Id filler_album(std::size_t index);
Id filler_track(std::size_t index);

std::optional<Artist> find_artist(Id id);
std::optional<Album> find_album(Id id);
std::optional<Track> find_track(Id id);
// The track that a clip shows. A filler track's id is also that of its clip.
std::optional<Track> find_clip(Id id);

// The names of these artists, joined by ", ".
std::string artist_names(const std::vector<Id>& artists);

struct Genre {
  std::string id;
  std::string title;  // In both languages.
  std::string colour;
  std::string parent;  // Empty at the top.
};

const std::vector<Genre>& genres();
std::optional<Genre> find_genre(std::string_view id);
// `count` songs in an order fixed by `seed`, those of the genre first.
std::vector<Id> pick_songs(std::uint64_t seed, std::size_t count, std::string_view genre = "");

// The service's own playlists, by ranges of their kinds.
inline constexpr Id editorial_uid = known::editorial_playlist.owner;
inline constexpr Id first_personal_kind = 101;
inline constexpr Id first_genre_kind = 1001;

const std::vector<Playlist>& editorial_playlists(Language language);
std::vector<PlaylistKey> genre_playlists(std::string_view genre);

}  // namespace stand_in
