// Steps over the frames of a bare MP3 or AAC file by their headers. Such a file has no index, and
// this is many times faster than reading its packets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace player {

enum class Framing { Mp3, Adts };

struct Walked {
  std::int64_t frames = 0;
  std::size_t offset = 0;  // after the last of them
};

// Goes on from `offset` for `limit` frames or to the end. Bytes between frames are passed over.
Walked walk_frames(Framing framing, std::string_view bytes, std::size_t offset,
                   std::int64_t limit = std::numeric_limits<std::int64_t>::max());

}  // namespace player
