// What the pages show of the service's content, in the shape that makes it cheap to show.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/load_state.hpp"
#include "base/shared.hpp"
#include "ym_api/listening.hpp"
#include "ym_api/pages.hpp"

namespace app {

using AlbumList = base::SharedList<ym_api::AlbumSummary>;
using ArtistList = base::SharedList<ym_api::ArtistSummary>;
using ClipList = base::SharedList<ym_api::ClipSummary>;
using PlaylistList = base::SharedList<ym_api::PlaylistSummary>;
using StationList = base::SharedList<ym_api::StationSummary>;

BOOST_DEFINE_ENUM_CLASS(LibraryTab, Tracks, Albums, Artists, Playlists, Clips)

struct LikedTracks {
  ym_api::TrackList tracks;
  std::unordered_set<std::string> ids;
  ym_api::Duration duration{};  // of all the tracks
};

using LikedTracksState = LoadState<LikedTracks>;

struct Collection {
  LikedTracksState liked;
  LoadState<AlbumList> albums;
  LoadState<ArtistList> artists;
  LoadState<ym_api::LibraryPlaylists> playlists;
  LoadState<ClipList> clips;
  LibraryTab tab = LibraryTab::Tracks;
};

struct HomePage {
  ym_api::Home feed;
  ym_api::ChartList chart_preview;
};

struct Genres {
  std::vector<ym_api::GenreSummary> all;  // flattened
  std::vector<std::size_t> top_level;     // the indices of those that are nobody's sub-genre
};

struct Browse {
  LoadState<Genres> genres;
  LoadState<AlbumList> podcasts;
  LoadState<ym_api::TrackList> recent;
  LoadState<HomePage> home;
};

struct WavePage {
  LoadState<ym_api::WaveSettings> settings;
  LoadState<StationList> stations;
  std::optional<ym_api::WaveSettings> saving;
};

using PageState = LoadState<ym_api::DetailPage>;

// Loaded and empty when the track has no lyrics.
using LyricsEntry = LoadState<std::optional<ym_api::Lyrics>>;

LikedTracks prepare_liked(ym_api::TrackList tracks);
HomePage prepare_home(ym_api::Home feed);

// The genres, followed by those of their sub-genres that are not among them yet.
Genres flatten_genres(const std::vector<ym_api::GenreSummary>& genres);

// A liked track goes first. A list that is not loaded stays as it is.
void apply_track_like(LikedTracksState& liked, const ym_api::TrackSummary& track, bool like);

// The track at `from` ends up at `to`, or last when there is no such place.
ym_api::TrackList reorder_tracks(const ym_api::TrackList& tracks, std::size_t from, std::size_t to);

ym_api::Duration total_duration(const ym_api::TrackList& tracks);

// What playing the page plays.
const ym_api::TrackList& page_tracks(const ym_api::DetailPage& page);

// The settings being saved, or else the loaded ones.
std::optional<ym_api::WaveSettings> shown_wave_settings(const WavePage& page);

// The last line of synchronised lyrics that has begun by `position`.
std::optional<std::size_t> current_lyric_line(const ym_api::Lyrics& lyrics,
                                              ym_api::Duration position);

template <class T>
base::SharedList<T> first_items(const base::SharedList<T>& list, std::size_t count) {
  return list.size() <= count ? list : std::vector<T>(list.begin(), list.begin() + count);
}

}  // namespace app
