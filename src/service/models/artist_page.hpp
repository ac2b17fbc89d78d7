// The answer that describes an artist's page.
#pragma once

#include "service/models/playlist.hpp"
#include "service/models/video.hpp"

namespace service {

struct Stats {
  std::optional<std::int64_t> last_month_listeners;
  std::optional<std::int64_t> last_month_listeners_delta;
};

struct Vinyl {
  std::optional<std::string> url;
  std::optional<std::string> title;
  std::optional<std::int64_t> year;
  std::optional<double> price;
  std::optional<std::string> media;
  std::optional<std::int64_t> offer_id;
  std::vector<std::int64_t> artist_ids;
  std::optional<std::string> picture;
};

// An artist's page.
struct BriefInfo {
  Box<Artist> artist;
  std::vector<Album> albums;
  std::vector<Playlist> playlists;
  std::vector<Album> also_albums;
  std::vector<std::int64_t> last_release_ids;
  std::vector<Album> last_releases;
  std::vector<Track> popular_tracks;
  std::vector<Artist> similar_artists;
  std::vector<Cover> all_covers;
  RawJson concerts;
  std::vector<Video> videos;
  std::vector<Vinyl> vinyls;
  std::optional<bool> has_promotions;
  std::vector<PlaylistId> playlist_ids;
  Box<Stats> stats;
  std::vector<Chart> tracks_in_chart;
  std::optional<std::string> bandlink_scanner_link;
  std::vector<Clip> clips;
  std::vector<ExtraAction> extra_actions;
  Box<CustomWave> custom_wave;
  std::optional<bool> has_trailer;
  std::vector<Link> links;
};

}  // namespace service
