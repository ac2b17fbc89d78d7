// The records nested in an album.
#pragma once

#include "service/models/media.hpp"

namespace service {

struct TrackPosition {
  std::optional<std::int64_t> volume;
  std::optional<std::int64_t> index;
};

struct Deprecation {
  std::optional<std::int64_t> target_album_id;
  std::optional<std::string> status;
  std::optional<bool> done;
};

struct AlbumActionButton {
  std::optional<std::string> text;
  std::optional<std::string> url;
  std::optional<std::string> color;
};

struct Label {
  std::optional<std::int64_t> id;
  std::optional<std::string> name;
  std::optional<std::string> description;
  std::optional<std::string> description_formatted;
  std::optional<std::string> image;
  std::vector<Link> links;
  std::optional<std::string> type;
};

using AlbumLabel = std::variant<Label, std::string>;
template <>
inline constexpr auto choice_name<AlbumLabel> = "AlbumLabel";

}  // namespace service
