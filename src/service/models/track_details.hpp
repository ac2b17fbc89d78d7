// The records nested in a track.
#pragma once

#include "service/models/record.hpp"

namespace service {

struct Normalization {
  std::optional<double> gain;
  std::optional<double> peak;
};

// Integrated loudness and true peak.
struct R128 {
  // The field's name is also its key, so a longer and clearer name would stop it from being read.
  std::optional<double> i;
  std::optional<double> tp;
};

// The four points are absent independently; reading does not check their order.
struct Fade {
  std::optional<double> in_start;
  std::optional<double> in_stop;
  std::optional<double> out_start;
  std::optional<double> out_stop;
};

struct SmartPreviewParams {
  std::optional<std::int64_t> duration_ms;
  Box<Fade> fade;
};

struct LyricsInfo {
  std::optional<bool> has_available_sync_lyrics;
  std::optional<bool> has_available_text_lyrics;
};

// LyricsMajor in track_files.hpp is a separate type with one field more.
struct Major {
  std::optional<std::int64_t> id;
  std::optional<std::string> name;
};

struct MetaData {
  std::optional<std::string> album;
  std::optional<std::int64_t> volume;
  std::optional<std::int64_t> year;
  std::optional<std::int64_t> number;
  std::optional<std::string> genre;
  std::optional<std::string> lyricist;
  std::optional<std::string> version;
  std::optional<std::string> composer;
};

struct PoetryLoverMatch {
  std::optional<std::int64_t> begin;
  std::optional<std::int64_t> end;
  std::optional<std::int64_t> line;
};

// Holds integers only, unlike the Id of a TrackShort, which also takes text. Order counts when it
// arrives as an array: [5, 6, 7] gives id 5, track_id 6 and album_id 7.
struct TrackId {
  std::optional<std::int64_t> id;
  std::optional<std::int64_t> track_id;
  std::optional<std::int64_t> album_id;
};

// A track's place in the chart.
struct Chart {
  // Signed, like shift, so a negative number reads without failing.
  std::optional<std::int64_t> position;
  std::optional<std::string> progress;
  std::optional<std::int64_t> listeners;
  std::optional<std::int64_t> shift;
  std::optional<std::string> bg_color;
  // Empty when no track is named, which does not prevent the rest of the Chart from being read.
  Box<TrackId> track_id;
};

}  // namespace service
