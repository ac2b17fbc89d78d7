/*
 * Changes the volume in place with a fixed-point gain, choosing the sample width by the format.
 */
#include "player/pcm.hpp"

#include <cstring>

namespace player {
namespace {

constexpr int gain_bits = 16;

template <class Sample>
void scale_as(std::span<std::byte> samples, std::int64_t gain) {
  constexpr std::int64_t half = 1 << (gain_bits - 1);
  for (std::size_t at = 0; at < samples.size(); at += sizeof(Sample)) {
    Sample sample;
    // Copying the bytes avoids assuming that they are aligned for the sample type.
    std::memcpy(&sample, &samples[at], sizeof sample);
    // Adding half rounds to the nearest: at volume 0.5 the gain is 32768, and a sample of 3
    // becomes 131072 >> 16 = 2.
    sample = static_cast<Sample>((sample * gain + half) >> gain_bits);
    std::memcpy(&samples[at], &sample, sizeof sample);
  }
}

}  // namespace

void scale(std::span<std::byte> samples, const PcmFormat& format, float volume) {
  const auto gain = static_cast<std::int64_t>(volume * (1 << gain_bits));
  format.wide ? scale_as<std::int32_t>(samples, gain) : scale_as<std::int16_t>(samples, gain);
}

}  // namespace player
