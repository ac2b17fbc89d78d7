// The items of the home feed, told apart by their type.
#pragma once

#include "service/models/landing.hpp"

namespace service {

struct Promotion {
  std::optional<std::string> promo_id;
  std::optional<std::string> title;
  std::optional<std::string> subtitle;
  std::optional<std::string> heading;
  std::optional<std::string> url;
  std::optional<std::string> url_scheme;
  std::optional<std::string> text_color;
  std::optional<std::string> gradient;
  std::optional<std::string> image;
};

struct ChartItem {
  Box<Track> track;
  Box<Chart> chart;
};

struct PlayContext {
  std::optional<std::string> context;
  std::optional<std::string> context_item;
  std::vector<TrackShortOld> tracks;
  RawJson payload;
};

struct MixLink {
  std::optional<std::string> title;
  std::optional<std::string> url;
  std::optional<std::string> url_scheme;
  std::optional<std::string> text_color;
  std::optional<std::string> background_color;
  std::optional<std::string> background_image_uri;
  std::optional<std::string> cover_white;
  std::optional<std::string> cover_uri;
};

using PersonalPlaylist = GeneratedPlaylist;
using BlockEntityData = std::variant<PersonalPlaylist, Promotion, Album, Playlist, ChartItem,
                                     PlayContext, MixLink, Other>;

// The entity as the record that its `type` names. None when there is no `data`.
std::optional<BlockEntityData> decode_block_entity(const BlockEntity& entity);

}  // namespace service
