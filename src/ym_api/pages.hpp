// Display records of whole pages: home, the collection, the detail pages and search.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "ym_api/summaries.hpp"

namespace ym_api {

struct PersonalPlaylist {
  PlaylistSummary playlist;
  // The preview text of the generated playlist, not the description of the playlist itself.
  std::optional<std::string> description;
};
// Boost.Describe sees just the fields listed here, so a new field must be added to this list too;
// the same holds for the other records.
BOOST_DESCRIBE_STRUCT(PersonalPlaylist, (), (playlist, description))

// The chart from its first place down, with one shift for each track.
struct ChartList {
  // Position i here belongs to position i in the shifts, so neither list may be changed alone.
  TrackList tracks;
  base::SharedList<std::int64_t> shifts;  // places gained; negative for places lost
};
BOOST_DESCRIBE_STRUCT(ChartList, (), (tracks, shifts))

struct Home {
  std::vector<PersonalPlaylist> personal;
  // From the chart request if it gives rows, otherwise from the chart items of the landing.
  ChartList chart;
  std::vector<AlbumSummary> new_releases;
  std::vector<PlaylistSummary> new_playlists;
};
BOOST_DESCRIBE_STRUCT(Home, (), (personal, chart, new_releases, new_playlists))

struct LibraryPlaylists {
  std::vector<PlaylistSummary> own;
  // A liked playlist that came without its record is not among them.
  std::vector<PlaylistSummary> liked;
};
BOOST_DESCRIBE_STRUCT(LibraryPlaylists, (), (own, liked))

struct LikedIds {
  // Includes likes that came without the album's record, by the id of the like.
  std::unordered_set<std::uint64_t> albums;
  std::unordered_set<std::uint64_t> artists;
  // A set of keys needs a hash for PlaylistKey, which the standard library does not supply for a
  // program's own type.
  std::unordered_set<PlaylistKey> playlists;
  // Track ids are kept as text, unlike the numbers of albums, artists and clips.
  std::unordered_set<std::string> disliked_tracks;
  std::unordered_set<std::uint64_t> clips;
};
BOOST_DESCRIBE_STRUCT(LikedIds, (), (albums, artists, playlists, disliked_tracks, clips))

struct AlbumPage {
  AlbumSummary album;
  // The first label alone, even if the album names several.
  std::optional<std::string> label;
  std::optional<std::uint64_t> likes;
  std::optional<std::string> release_date;
};
BOOST_DESCRIBE_STRUCT(AlbumPage, (), (album, label, likes, release_date))

struct ArtistPage {
  ArtistSummary artist;
  // None when the service sent no stats for the artist.
  std::optional<std::uint64_t> monthly_listeners;
  std::vector<AlbumSummary> albums;
  std::vector<AlbumSummary> also_albums;
  std::vector<ClipSummary> clips;
  std::vector<ArtistSummary> similar;
};
BOOST_DESCRIBE_STRUCT(ArtistPage, (),
                      (artist, monthly_listeners, albums, also_albums, clips, similar))

struct PlaylistPage {
  PlaylistSummary playlist;
  // None for a blank description, so a page need not test for empty text.
  std::optional<std::string> description;
};
BOOST_DESCRIBE_STRUCT(PlaylistPage, (), (playlist, description))

namespace page {

// Pairs the page's record with its tracks, as the other two types here do, to make one alternative
// of DetailPage. The tracks of several volumes stand in one list.
struct Album {
  AlbumPage info;
  TrackList tracks;
};
BOOST_DESCRIBE_STRUCT(Album, (), (info, tracks))

struct Artist {
  ArtistPage info;
  TrackList popular;
};
BOOST_DESCRIBE_STRUCT(Artist, (), (info, popular))

// Has exactly one track for each entry of the service's list, because edits address them by index.
struct Playlist {
  PlaylistPage info;
  TrackList tracks;
};
BOOST_DESCRIBE_STRUCT(Playlist, (), (info, tracks))

}  // namespace page

using DetailPage = std::variant<page::Album, page::Artist, page::Playlist>;

// A new kind also needs a case in search_type, or it is searched for as All.
BOOST_DEFINE_ENUM_CLASS(SearchKind, All, Tracks, Albums, Artists, Playlists, Podcasts)

using SearchItem = std::variant<TrackSummary, AlbumSummary, ArtistSummary, PlaylistSummary>;

// Filled by position in search_results, so reordering the fields would swap the counts without an
// error. A total can be larger than the list beside it, which holds one page.
struct SearchTotals {
  std::uint64_t tracks = 0;
  std::uint64_t albums = 0;
  std::uint64_t artists = 0;
  std::uint64_t playlists = 0;
  std::uint64_t podcasts = 0;
};
BOOST_DESCRIBE_STRUCT(SearchTotals, (), (tracks, albums, artists, playlists, podcasts))

struct SearchResults {
  // A track, album, artist or playlist; a best result of another type is given as none.
  std::optional<SearchItem> best;
  TrackList tracks;
  std::vector<AlbumSummary> albums;
  std::vector<ArtistSummary> artists;
  std::vector<PlaylistSummary> playlists;
  // The service's podcasts are albums, and share their summary type.
  std::vector<AlbumSummary> podcasts;
  std::optional<std::string> corrected;  // what the service searched for instead
  SearchTotals totals;
};
BOOST_DESCRIBE_STRUCT(SearchResults, (),
                      (best, tracks, albums, artists, playlists, podcasts, corrected, totals))

}  // namespace ym_api
