// Lists of tracks and their entries.
#pragma once

#include "service/models/catalogue.hpp"

namespace service {

// An entry of a playlist, or of the liked or disliked tracks.
struct TrackShort {
  std::optional<Id> id;
  std::optional<std::string> timestamp;
  std::optional<std::string> album_id;
  std::optional<std::int64_t> play_count;
  std::optional<bool> recent;
  RawJson chart;  // a Chart, read apart so that a bad one cannot fail the entry
  Box<Track> track;
  std::optional<std::int64_t> original_index;
  std::optional<std::int64_t> original_shuffle_index;
};

// An entry of a play context.
struct TrackShortOld {
  Box<TrackId> track_id;
  std::optional<std::string> timestamp;
};

// A user's liked or disliked tracks.
struct TracksList {
  std::optional<std::int64_t> uid;
  std::optional<std::int64_t> revision;
  std::optional<std::string> playlist_uuid;
  std::vector<TrackShort> tracks;
};

struct SimilarTracks {
  Box<Track> track;
  std::vector<Track> similar_tracks;
};

}  // namespace service
