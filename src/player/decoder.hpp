// Decodes MP3, AAC and FLAC, bare or in MP4, from memory and a little at a time.
#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "base/shared.hpp"
#include "player/pcm.hpp"

namespace player {

class Decoder {
public:
  // Fails unless some sound can be decoded.
  static base::Result<Decoder> open(base::SharedBytes bytes, std::string container_hint);

  Decoder(Decoder&&) noexcept;
  Decoder& operator=(Decoder&&) noexcept;
  ~Decoder();

  // The same from start to end: mono or stereo, and wide for lossless sound of more than 16 bits.
  const PcmFormat& format() const { return format_; }
  std::chrono::milliseconds duration() const { return duration_; }  // 0 when unknown

  // The sound from `position` on, valid until the next call: at least as much as is wanted, or all
  // that is left. Damaged packets are passed over.
  std::span<const std::byte> peek(Frames wanted = 1);
  void consume(Frames frames);

  Frames position() const { return position_; }
  // Exact to the frame.
  void seek(Frames target);

private:
  class Stream;

  Decoder(base::SharedBytes bytes, std::string hint, std::unique_ptr<Stream> stream);

  void take_frame();

  base::SharedBytes bytes_;
  std::string hint_;
  std::unique_ptr<Stream> stream_;
  PcmFormat format_;
  std::chrono::milliseconds duration_;
  std::vector<std::byte> pending_;
  Frames position_ = 0;
};

}  // namespace player
