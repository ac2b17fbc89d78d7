// Clips and artists' videos.
#pragma once

#include "service/models/catalogue.hpp"

namespace service {

struct Clip {
  std::optional<std::int64_t> clip_id;
  std::optional<std::string> title;
  std::optional<std::string> version;
  std::optional<std::string> player_id;
  std::optional<std::string> uuid;
  std::optional<std::string> thumbnail;
  std::optional<std::string> preview_url;
  std::optional<std::int64_t> duration;  // seconds
  std::vector<std::int64_t> track_ids;
  // Full records: one artist that does not read fails the Clip, and decode_best_result then
  // returns Other with the raw value.
  std::vector<Artist> artists;
  std::vector<std::string> disclaimers;
  // The underscore avoids the C++ keyword; the key is "explicit".
  std::optional<bool> explicit_;
  Box<Cover> cover;
  Box<ContentRestrictions> content_restrictions;
};

struct Video {
  std::optional<std::string> title;
  // A string here, whereas the cover of a Clip is a Cover record.
  std::optional<std::string> cover;
  std::optional<std::string> embed_url;
  std::optional<std::string> provider;
  // May be a number or text, kept in the form in which it was sent.
  std::optional<Id> provider_video_id;
  std::optional<std::string> youtube_url;
  std::optional<std::string> thumbnail_url;
  std::optional<std::int64_t> duration;
  std::optional<std::string> text;
  std::optional<std::string> html_auto_play_video_player;
  std::vector<std::string> regions;
};

}  // namespace service
