/*
 * Counts MP3 or ADTS frames in memory by reading a length from each header and jumping ahead by
 * it. The walk picks one size function for the framing and gives it only places with seven
 * readable bytes. Where no frame starts it moves on by one byte until a header matches again.
 */
#include "player/frame_walk.hpp"

namespace player {
namespace {

constexpr std::size_t header_size = 7;

// The size of the frame that starts here, in bytes; 0 when none does.

std::size_t adts_frame_size(const unsigned char* header) {
  // The mask leaves out the bits for the MPEG version and the checksum, which may have either
  // value.
  if (header[0] != 0xFF || (header[1] & 0xF6) != 0xF0) return 0;
  // The length has 13 bits spread over three bytes and includes the header: 0x80, 0x2E, 0x7F give
  // 0 + 368 + 3 = 371.
  return (header[3] & 3) << 11 | header[4] << 3 | header[5] >> 5;
}

std::size_t mp3_frame_size(const unsigned char* header) {
  static constexpr int mpeg1_kbps[16] = {0,   32,  40,  48,  56,  64,  80, 96,
                                         112, 128, 160, 192, 224, 256, 320};
  static constexpr int mpeg2_kbps[16] = {0,  8,  16, 24,  32,  40,  48, 56,
                                         64, 80, 96, 112, 128, 144, 160};
  // By version: 2.5, reserved, 2 and 1.
  static constexpr int rates[4][4] = {
      {11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}};

  const int version = header[1] >> 3 & 3;
  const int rate = rates[version][header[2] >> 2 & 3];
  // The reserved version and the fourth rate index both look up 0, so this also guards the
  // division below.
  if (header[0] != 0xFF || (header[1] & 0xE6) != 0xE2 || rate == 0) return 0;
  const bool mpeg1 = version == 3;
  const int samples = mpeg1 ? 1152 : 576;
  const int bytes_per_second = (mpeg1 ? mpeg1_kbps : mpeg2_kbps)[header[2] >> 4] * 1000 / 8;
  const int padding = header[2] >> 1 & 1;
  // At 128 kbit/s and 44100 Hz this is 1152 * 16000 / 44100 = 417, or 418 with padding.
  return samples * bytes_per_second / rate + padding;
}

}  // namespace

Walked walk_frames(Framing framing, std::string_view bytes, std::size_t offset,
                   std::int64_t limit) {
  const auto frame_size = framing == Framing::Mp3 ? mp3_frame_size : adts_frame_size;
  Walked walked{0, offset};
  while (walked.frames < limit && offset + header_size <= bytes.size()) {
    const std::size_t size = frame_size(reinterpret_cast<const unsigned char*>(&bytes[offset]));
    // Bitrate indexes 0 and 15 give a size of 0 or 1, which this rejects too.
    const bool is_frame = size >= header_size;
    offset += is_frame ? size : 1;
    if (is_frame) walked = {walked.frames + 1, offset};
  }
  return walked;
}

}  // namespace player
