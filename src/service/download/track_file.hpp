// Finding out which file of a track to download, and where it is.
#pragma once

#include "service/download/mirrors.hpp"
#include "service/models/track_files.hpp"

namespace service {

struct TrackFile {
  std::string codec;
  std::int64_t bitrate_kbps = 0;
  bool preview = false;
  RemoteFile file;
};

// In kbit/s; none for no limit.
using BitrateCap = std::optional<std::int64_t>;

// The best file that the service has, which is lossy when it has no lossless one.
Reply<TrackFile> locate_lossless_file(SharedClient client, std::string track_id);

Reply<TrackFile> locate_lossy_file(SharedClient client, std::string track_id, BitrateCap cap);

// Full streams before previews; then the highest bitrate within the cap or, failing that, the
// lowest; MP3 on a tie. An offer without a codec or an address does not count.
std::optional<DownloadInfo> choose_stream(std::vector<DownloadInfo> offers, BitrateCap cap);

// The signed address of the file that a download info's XML describes.
Result<std::string> signed_file_url(std::string_view xml, std::string_view scheme,
                                    std::string_view salt);

}  // namespace service
