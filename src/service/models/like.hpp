// A liked album, artist or playlist.
#pragma once

#include "service/models/playlist.hpp"

namespace service {

struct Like {
  std::optional<std::string> type;
  std::optional<Id> id;
  std::optional<std::string> timestamp;
  Box<Album> album;
  Box<Artist> artist;
  Box<Playlist> playlist;
  std::optional<std::string> short_description;
  std::optional<std::string> description;
  std::optional<bool> is_premiere;
  std::optional<bool> is_banner;
};

}  // namespace service
