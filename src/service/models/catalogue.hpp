// Tracks, albums and artists, which contain one another.
#pragma once

#include <string_view>

#include "service/models/album_details.hpp"
#include "service/models/artist_details.hpp"
#include "service/models/media.hpp"
#include "service/models/track_details.hpp"

namespace service {

struct Album;
struct Artist;

struct Track {
  std::optional<Id> id;
  std::optional<std::string> title;
  std::optional<bool> available;
  std::vector<Artist> artists;
  std::vector<Album> albums;
  std::optional<bool> available_for_premium_users;
  std::optional<bool> lyrics_available;
  std::vector<PoetryLoverMatch> poetry_lover_matches;
  std::optional<bool> best;
  std::optional<Id> real_id;
  std::optional<std::string> og_image;
  std::optional<std::string> type;
  std::optional<std::string> cover_uri;
  Box<Major> major;
  std::optional<std::int64_t> duration_ms;
  std::optional<std::string> storage_dir;
  std::optional<std::int64_t> file_size;
  Box<Track> substituted;
  Box<Track> matched_track;
  Box<Normalization> normalization;
  std::optional<std::string> error;
  std::optional<bool> can_publish;
  std::optional<std::string> state;
  std::optional<std::string> desired_visibility;
  std::optional<std::string> filename;
  Box<MetaData> meta_data;
  std::vector<std::string> regions;
  std::optional<bool> available_as_rbt;
  std::optional<std::string> content_warning;
  std::optional<bool> explicit_;
  std::optional<std::int64_t> preview_duration_ms;
  std::optional<bool> available_full_without_permission;
  std::optional<std::string> version;
  std::optional<bool> remember_position;
  std::optional<std::string> background_video_uri;
  std::optional<std::string> short_description;
  std::optional<bool> is_suitable_for_children;
  std::optional<std::string> track_source;
  std::vector<std::string> available_for_options;
  Box<LyricsInfo> lyrics_info;
  std::optional<std::string> track_sharing_flag;
  Box<CoverDerivedColors> derived_colors;
  Box<Fade> fade;
  Box<SmartPreviewParams> smart_preview_params;
  std::vector<std::string> special_audio_resources;
  std::vector<std::string> disclaimers;
  std::optional<std::string> background_video_id;
  std::optional<std::string> player_id;
  Box<R128> r128;
  std::optional<std::string> podcast_episode_type;
  std::optional<std::string> pub_date;
  Box<Chart> chart;
  Box<ContentRestrictions> content_restrictions;
};

struct Album {
  std::optional<std::int64_t> id;
  std::optional<std::string> error;
  std::optional<std::string> title;
  std::optional<std::int64_t> track_count;
  std::vector<Artist> artists;
  std::vector<AlbumLabel> labels;
  std::optional<bool> available;
  std::optional<bool> available_for_premium_users;
  std::optional<std::string> version;
  std::optional<std::string> cover_uri;
  Box<Cover> cover;
  std::optional<bool> has_trailer;
  std::vector<std::string> available_for_options;
  std::optional<bool> listening_finished;
  std::vector<std::string> available_regions;
  std::optional<std::string> meta_tag_id;
  std::optional<std::string> sort_order;
  std::optional<std::string> background_image_url;
  std::optional<bool> child_content;
  Box<CoverDerivedColors> derived_colors;
  Box<CustomWave> custom_wave;
  std::vector<Album> duplicates;
  Box<Pager> pager;
  RawJson trailer;
  std::optional<std::string> content_warning;
  std::optional<std::string> genre;
  std::optional<std::string> text_color;
  std::optional<std::string> short_description;
  std::optional<std::string> description;
  std::optional<bool> is_premiere;
  std::optional<bool> is_banner;
  std::optional<std::string> meta_type;
  std::optional<std::string> storage_dir;
  std::optional<std::string> og_image;
  std::optional<bool> recent;
  std::optional<bool> very_important;
  std::optional<bool> available_for_mobile;
  std::optional<bool> available_partially;
  std::vector<std::int64_t> bests;
  std::vector<std::vector<Track>> volumes;
  std::optional<std::int64_t> year;
  std::optional<std::string> release_date;
  std::optional<std::string> type;
  std::optional<std::string> album_type;
  Box<TrackPosition> track_position;
  std::vector<std::string> regions;
  std::optional<bool> lyrics_available;
  std::optional<std::int64_t> duration_ms;
  std::optional<bool> explicit_;
  std::optional<std::string> start_date;
  std::optional<std::int64_t> likes_count;
  Box<Deprecation> deprecation;
  std::vector<std::string> disclaimers;
  Box<AlbumActionButton> action_button;
  Box<ContentRestrictions> content_restrictions;
  std::optional<std::int64_t> milliseconds_until_release;
  std::optional<std::string> presave_date;
};

struct Artist {
  std::optional<Id> id;
  std::optional<std::string> error;
  std::optional<std::string> reason;
  std::optional<std::string> name;
  Box<Cover> cover;
  std::optional<bool> various;
  std::optional<bool> composer;
  std::vector<std::string> genres;
  std::optional<std::string> og_image;
  std::optional<std::string> op_image;
  Box<Counts> counts;
  std::optional<bool> available;
  Box<Ratings> ratings;
  std::vector<Link> links;
  std::optional<bool> tickets_available;
  std::optional<std::int64_t> likes_count;
  std::vector<Track> popular_tracks;
  std::vector<std::string> regions;
  std::optional<std::string> hand_made_description;
  Box<Description> description;
  std::vector<std::string> countries;
  std::optional<std::string> en_wikipedia_link;
  std::vector<std::string> db_aliases;
  std::optional<std::string> init_date;
  std::optional<std::string> end_date;
  std::optional<std::string> ya_money_id;
  std::vector<std::string> disclaimers;
  Box<ContentRestrictions> content_restrictions;
  Box<Cover> cutout_cover;
  Box<CoverDerivedColors> derived_colors;
  std::optional<bool> has_trailer;
  std::optional<bool> no_pictures_from_search;
  std::optional<std::string> timestamp;
  RawJson trailer;
  RawJson donation_info;
  std::vector<ExtraAction> extra_actions;
  RawJson decomposed;
};

// The number of a track in a text such as "12345" or "12345:678".
std::optional<std::int64_t> numeric_track_id(std::string_view text);

}  // namespace service
