#include "service/api/ids.hpp"

#include <fmt/core.h>

#include "base/match.hpp"

namespace service {

std::string id_text(const std::optional<Id>& id) {
  if (!id) return {};
  return base::match(
      *id, [](std::int64_t number) { return std::to_string(number); },
      [](const std::string& text) { return text; });
}

std::optional<std::int64_t> id_number(const std::optional<Id>& id) {
  return numeric_track_id(id_text(id));
}

TrackRef track_ref(const TrackShort& entry) {
  const auto key = id_text(entry.id || !entry.track ? entry.id : entry.track->id);
  TrackRef track{std::string(without_album(key)), entry.album_id.value_or("")};
  if (track.album_id.empty() && track.id != key) track.album_id = key.substr(track.id.size() + 1);
  return track;
}

std::string track_key(const TrackRef& track) {
  return track.album_id.empty() ? track.id : fmt::format("{}:{}", track.id, track.album_id);
}

std::string_view without_album(std::string_view track_key) {
  return track_key.substr(0, track_key.find(':'));
}

Result<std::int64_t> track_number(std::string_view track_id) {
  if (const auto number = numeric_track_id(track_id)) return *number;
  return fail(ApiError::IdMissing, "numeric track id");
}

std::string playlist_id(PlaylistRef playlist) {
  return fmt::format("{}:{}", playlist.owner, playlist.kind);
}

}  // namespace service
