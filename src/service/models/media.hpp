// The small records that tracks, albums, artists and playlists share.
#pragma once

#include <string_view>

#include "service/models/record.hpp"

namespace service {

struct CoverDerivedColors {
  std::optional<std::string> average;
  std::optional<std::string> wave_text;
  std::optional<std::string> mini_player;
  std::optional<std::string> accent;
};

struct Cover {
  std::optional<std::string> type;
  std::optional<std::string> uri;
  std::vector<std::string> items_uri;
  std::optional<std::string> dir;
  std::optional<std::string> version;
  std::optional<bool> custom;
  std::optional<bool> is_custom;
  std::optional<std::string> copyright_name;
  std::optional<std::string> copyright_cline;
  std::optional<std::string> prefix;
  std::optional<std::string> error;
  std::optional<std::string> color;
  Box<CoverDerivedColors> derived_colors;
  std::optional<std::string> video_url;
};

struct ContentRestrictions {
  std::optional<bool> available;
  std::vector<std::string> disclaimers;
};

struct Pager {
  std::optional<std::uint32_t> total;
  std::optional<std::uint32_t> page;
  std::optional<std::uint32_t> per_page;
};

struct CustomWave {
  std::optional<std::string> title;
  std::optional<std::string> animation_url;
  std::optional<std::string> position;
  std::optional<std::string> header;
  std::optional<std::string> background_image_url;
  std::optional<std::string> square_agent_animation;
};

struct Link {
  std::optional<std::string> title;
  std::optional<std::string> href;
  std::optional<std::string> url;
  std::optional<std::string> img_url;
  std::optional<std::string> subtitle;
  std::optional<std::string> type;
  std::optional<std::string> social_network;
};

// The address of a cover: `size` ("200x200") in place of every "%%", and https unless it has a
// scheme.
std::string fill_cover_size(std::string_view uri_template, std::string_view size);

}  // namespace service
