// The tree of genres.
#pragma once

#include <map>

#include "service/models/record.hpp"

namespace service {

struct Icon {
  std::optional<std::string> background_color;
  std::optional<std::string> image_url;
};

struct GenreTitle {
  std::optional<std::string> title;
  std::optional<std::string> full_title;
};

struct Genre {
  std::optional<std::string> id;
  std::optional<std::int64_t> weight;
  std::optional<bool> composer_top;
  std::optional<std::string> title;
  std::map<std::string, GenreTitle> titles;  // by language code
  RawJson images;
  std::optional<bool> show_in_menu;
  std::vector<std::int64_t> show_in_regions;
  std::vector<std::int64_t> hide_in_regions;
  std::optional<std::string> full_title;
  std::optional<std::string> url_part;
  std::optional<std::string> color;
  Box<Icon> radio_icon;
  std::vector<Genre> sub_genres;
};

}  // namespace service
