// The records nested in an artist.
#pragma once

#include "service/models/record.hpp"

namespace service {

struct Counts {
  std::optional<std::int64_t> tracks;
  std::optional<std::int64_t> direct_albums;
  std::optional<std::int64_t> also_albums;
  std::optional<std::int64_t> also_tracks;
};

struct Ratings {
  std::optional<std::int64_t> month;
  std::optional<std::int64_t> week;
  std::optional<std::int64_t> day;
};

struct Description {
  std::optional<std::string> text;
  std::optional<std::string> uri;
};

struct ExtraAction {
  std::optional<std::string> type;
  std::optional<std::string> title;
  std::optional<std::string> color;
  std::optional<std::string> url;
};

}  // namespace service
