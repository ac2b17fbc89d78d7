// Decoded sound: interleaved signed samples in the machine's byte order.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>

namespace player {

// A count of frames, each of which is one sample for every channel.
using Frames = std::int64_t;

struct PcmFormat {
  int rate = 0;
  int channels = 0;
  bool wide = false;  // 32 bits a sample instead of 16

  bool operator==(const PcmFormat&) const = default;

  std::size_t frame_bytes() const { return channels * (wide ? 4 : 2); }
  Frames frames_in(std::chrono::milliseconds time) const {
    return (time.count() * rate + 999) / 1000;
  }
  std::chrono::milliseconds time_of(Frames frames) const {
    return std::chrono::milliseconds(frames * 1000 / rate);
  }
};

// Multiplies the samples by a volume from 0 to 1.
void scale(std::span<std::byte> samples, const PcmFormat& format, float volume);

}  // namespace player
