// The forms in which requests and answers name things.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "service/error.hpp"
#include "service/models/record.hpp"
#include "service/models/track_lists.hpp"

namespace service {

// Empty when there is no id.
std::string id_text(const std::optional<Id>& id);
std::optional<std::int64_t> id_number(const std::optional<Id>& id);

// A track, and the album on which it was met.
struct TrackRef {
  std::string id;
  std::string album_id;  // may be empty
};

TrackRef track_ref(const TrackShort& entry);

// "123:456", or "123" without an album.
std::string track_key(const TrackRef& track);

// The "123" of "123:456".
std::string_view without_album(std::string_view track_key);

// Signed requests name a track by its number.
Result<std::int64_t> track_number(std::string_view track_id);

struct PlaylistRef {
  std::uint64_t owner = 0;
  std::uint64_t kind = 0;
};

// "owner:kind".
std::string playlist_id(PlaylistRef playlist);

}  // namespace service
