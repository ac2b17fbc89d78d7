// Where a track's audio and lyrics are to be had.
#pragma once

#include "service/models/record.hpp"

namespace service {

// Arrives as a list, one entry for each way to fetch the track, whereas LosslessDownloadInfo
// arrives as a single record.
struct DownloadInfo {
  std::optional<std::string> codec;
  std::optional<std::int64_t> bitrate_in_kbps;
  std::optional<bool> gain;
  std::optional<bool> preview;
  std::optional<std::string> download_info_url;
  std::optional<bool> direct;
};

struct LosslessDownloadInfo {
  std::optional<std::string> track_id;
  std::optional<std::string> quality;
  std::optional<std::string> codec;
  std::optional<std::int64_t> bitrate;
  std::optional<std::string> transport;
  std::optional<std::string> key;
  // Independent of url below: this list is empty when its key is missing, even if url is set, so
  // check both.
  std::vector<std::string> urls;
  std::optional<std::string> url;
  std::optional<std::int64_t> size;
  std::optional<bool> gain;
  std::optional<std::string> real_id;
};

// Has pretty_name besides the fields of Major.
struct LyricsMajor {
  std::optional<std::int64_t> id;
  std::optional<std::string> name;
  std::optional<std::string> pretty_name;
};

struct TrackLyrics {
  std::optional<std::string> download_url;
  std::optional<std::int64_t> lyric_id;
  // Text, whereas lyric_id is an integer; neither is derived from the other.
  std::optional<std::string> external_lyric_id;
  std::vector<std::string> writers;
  Box<LyricsMajor> major;
};

}  // namespace service
