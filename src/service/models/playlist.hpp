// Playlists.
#pragma once

#include "service/models/playlist_details.hpp"
#include "service/models/track_lists.hpp"

namespace service {

struct Playlist {
  Box<User> owner;
  Box<Cover> cover;
  Box<MadeFor> made_for;
  Box<PlayCounter> play_counter;
  Box<PlaylistAbsence> playlist_absence;
  std::optional<std::int64_t> uid;
  std::optional<std::int64_t> kind;
  std::optional<std::string> title;
  std::optional<std::int64_t> track_count;
  std::vector<RawJson> tags;
  std::optional<std::int64_t> revision;
  std::optional<std::int64_t> snapshot;
  std::optional<std::string> visibility;
  std::optional<bool> collective;
  std::optional<std::string> url_part;
  std::optional<std::string> created;
  std::optional<std::string> modified;
  std::optional<bool> available;
  std::optional<bool> is_banner;
  std::optional<bool> is_premiere;
  std::optional<std::int64_t> duration_ms;
  std::optional<std::string> og_image;
  std::optional<std::string> og_title;
  std::optional<std::string> og_description;
  std::optional<std::string> image;
  Box<Cover> cover_without_text;
  Box<Contest> contest;
  std::optional<std::string> background_color;
  std::optional<std::string> text_color;
  std::optional<std::string> id_for_from;
  Box<OpenGraphData> og_data;
  Box<Brand> branding;
  std::optional<std::int64_t> metrika_id;
  std::vector<std::int64_t> coauthors;
  std::vector<Artist> top_artist;
  std::vector<TrackId> recent_tracks;
  std::vector<TrackShort> tracks;
  std::optional<std::int64_t> likes_count;
  std::vector<Playlist> similar_playlists;
  std::vector<Playlist> last_owner_playlists;
  std::optional<std::string> generated_playlist_type;
  std::optional<std::string> animated_cover_uri;
  std::optional<bool> ever_played;
  std::optional<std::string> description;
  std::optional<std::string> description_formatted;
  std::optional<std::string> playlist_uuid;
  std::optional<std::string> type;
  std::optional<bool> ready;
  Box<CustomWave> custom_wave;
  Box<Pager> pager;
  std::optional<bool> has_trailer;
  Box<PlaylistAvailability> trailer;
  std::optional<std::string> background_video_url;
  std::optional<std::string> background_video_id;
  std::optional<std::string> background_image_url;
  Box<CoverDerivedColors> derived_colors;
  std::vector<RawJson> regions;
  std::optional<std::string> artist_playlist_type;
  RawJson action_button;
};

struct PlaylistId {
  std::optional<std::int64_t> uid;
  std::optional<std::int64_t> kind;
};

// A playlist that the service has put together for the user.
struct GeneratedPlaylist {
  std::optional<std::string> type;
  std::optional<bool> ready;
  std::optional<bool> notify;
  Box<Playlist> data;
  std::vector<RawJson> description;
  std::optional<std::string> preview_description;
};

}  // namespace service
