// The signatures that the service wants on requests for a track's files and lyrics.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace service {

// What a request to "/get-file-info" asks for.
struct FileInfoRequest {
  std::int64_t timestamp = 0;  // seconds since the Unix epoch
  std::int64_t track_id = 0;
  std::string_view quality;
  std::string_view codecs;  // parted by commas
  std::string_view transports;
};

std::string sign_file_info(std::string_view key, const FileInfoRequest& request);

std::string sign_lyrics(std::string_view key, std::int64_t track_id, std::int64_t timestamp);

// `path` and `secret` are the "path" and the "s" of a download info's XML.
std::string sign_file_path(std::string_view salt, std::string_view path, std::string_view secret);

}  // namespace service
