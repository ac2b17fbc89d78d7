// Turns decoded frames into one PCM format, also when a file changes its own on the way.
#pragma once

#include <cstddef>
#include <span>
#include <tuple>
#include <vector>

#include "player/ffmpeg.hpp"
#include "player/pcm.hpp"

namespace player {

// The format that loses nothing audible of such frames.
PcmFormat format_for(const AVFrame& frame);

class Converter {
public:
  // Valid until the next call; empty when the frame cannot be converted.
  std::span<const std::byte> convert(AVFrame& frame, const PcmFormat& format);

private:
  void set_up(AVFrame& frame, const PcmFormat& format);

  ffmpeg::Owned<SwrContext> context_;
  std::tuple<int, int, int> source_;  // sample format, rate, channels
  std::vector<std::byte> samples_;
};

}  // namespace player
