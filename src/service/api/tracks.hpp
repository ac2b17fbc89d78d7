// Requests about tracks: their records, their files, their lyrics, and the report of a play.
#pragma once

#include <chrono>

#include "base/json.hpp"
#include "service/api/ids.hpp"
#include "service/client.hpp"
#include "service/models/track_files.hpp"
#include "service/reply.hpp"

namespace service {

// Takes `track_key`s.
Reply<std::vector<Track>> tracks(const SharedClient& client, std::vector<std::string> keys);
Reply<SimilarTracks> similar_tracks(const SharedClient& client, std::string_view track_id);

Reply<std::vector<DownloadInfo>> download_info(const SharedClient& client,
                                               std::string_view track_id);
Reply<LosslessDownloadInfo> file_info(SharedClient client, std::string track_id);

enum class LyricsFormat { Text, Lrc };

Reply<TrackLyrics> track_lyrics(SharedClient client, std::string track_id, LyricsFormat format);

struct Play {
  TrackRef track;
  std::chrono::duration<double> length{};
  std::chrono::duration<double> played{};
  std::chrono::duration<double> end_position{};
};

// The answer is the acknowledgement, unchecked.
Reply<base::Json> play_audio(SharedClient client, Play play);

}  // namespace service
