// The packets of a track's audio stream, read from memory. Nothing in the bytes can make it open a
// file or an address.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "base/result.hpp"
#include "base/shared.hpp"
#include "player/ffmpeg.hpp"

namespace player {

class Container {
public:
  static base::Result<std::unique_ptr<Container>> open(base::SharedBytes bytes,
                                                       std::string_view hint);

  const AVStream& stream() const { return *input_->streams[stream_]; }

  // 0 when unknown. It takes a decoded frame of the stream, as a bare AAC file is measured in
  // those.
  std::chrono::milliseconds duration(const AVFrame& frame) const;

  // False at the end, and where the file is too damaged to go on.
  bool read(AVPacket& packet);

  // Goes to a packet at or before the timestamp, which is in the stream's time base.
  bool seek(std::int64_t timestamp);

private:
  struct FirstPacket {
    std::size_t offset;
    std::int64_t timestamp;
    std::int64_t duration;
  };

  explicit Container(base::SharedBytes bytes) : bytes_(std::move(bytes)) {}

  void add_to_index(std::int64_t timestamp);

  static int read_bytes(void* self, std::uint8_t* buffer, int size);
  static std::int64_t seek_bytes(void* self, std::int64_t offset, int whence);

  base::SharedBytes bytes_;
  std::size_t offset_ = 0;
  ffmpeg::Owned<AVIOContext> io_;
  ffmpeg::Owned<AVFormatContext> input_;
  int stream_ = 0;
  std::optional<FirstPacket> first_;
};

}  // namespace player
