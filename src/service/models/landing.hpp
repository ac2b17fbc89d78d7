// The home feed, the podcasts page and the chart.
#pragma once

#include "service/models/playlist.hpp"

namespace service {

struct BlockEntity {
  std::optional<std::string> id;
  std::optional<std::string> type;
  RawJson data;  // see decode_block_entity
  std::optional<std::string> description;
  std::optional<std::string> description_formatted;
  std::optional<std::string> last_updated;
};

struct Block {
  std::optional<std::string> id;
  std::optional<std::string> type;
  std::optional<std::string> type_for_from;
  std::optional<std::string> title;
  std::vector<BlockEntity> entities;
  std::optional<std::string> description;
  RawJson data;
  std::optional<std::string> background_image_url;
  std::optional<std::string> background_video_id;
  std::optional<std::string> background_video_url;
  RawJson play_context;
};

// The home page.
struct Landing {
  std::optional<bool> pumpkin;
  std::optional<Id> content_id;
  std::vector<Block> blocks;
};

// The podcasts page.
struct LandingList {
  std::optional<std::string> type;
  std::optional<std::string> type_for_from;
  std::optional<std::string> title;
  std::optional<std::string> id;
  std::vector<std::int64_t> new_releases;
  std::vector<RawJson> new_playlists;
  std::vector<std::int64_t> podcasts;
};

struct ChartInfo {
  std::optional<std::string> id;
  std::optional<std::string> type;
  std::optional<std::string> type_for_from;
  std::optional<std::string> title;
  RawJson menu;
  Box<Playlist> chart;
  std::optional<std::string> chart_description;
};

}  // namespace service
