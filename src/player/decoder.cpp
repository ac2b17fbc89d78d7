/*
 * Turns a track in memory into PCM of one fixed format, with a position counted in frames. The
 * inner stream feeds packets to the codec and stands at one decoded frame, whose converted samples
 * the decoder appends to `pending_`. Those bytes begin at `position_`: `peek` adds to their end
 * and `consume` removes from their front. A seek discards them and decodes its way to the exact
 * target.
 */
#include "player/decoder.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "player/container.hpp"
#include "player/converter.hpp"

namespace player {
namespace {

// A lossy frame depends on those before it, so a seek starts decoding this much earlier.
constexpr Frames run_up = 16'384;

}  // namespace

// One pass through the file, which always stands at a decoded frame or at the end.
class Decoder::Stream {
public:
  static base::Result<std::unique_ptr<Stream>> open(base::SharedBytes bytes,
                                                    std::string_view hint) {
    auto container = Container::open(std::move(bytes), hint);
    if (!container) return base::fail(container.error());
    auto self = std::make_unique<Stream>();
    self->container_ = std::move(*container);
    if (const int status = self->open_codec(); status < 0) {
      return base::fail(ffmpeg::error_text(status));
    }
    // Must come first: the origin, the format and the duration are all read from a decoded frame,
    // and this also makes the container note its first packet.
    self->advance();
    if (self->ended_) return base::fail("no sound in the file");
    self->origin_ = self->frame_->pts == AV_NOPTS_VALUE ? 0 : self->frame_->pts;
    return self;
  }

  bool ended() const { return ended_; }
  PcmFormat format() const { return format_for(*frame_); }
  std::chrono::milliseconds duration() const { return container_->duration(*frame_); }
  std::span<const std::byte> samples(const PcmFormat& format) {
    return ended_ ? std::span<const std::byte>() : converter_.convert(*frame_, format);
  }

  // Where the frame starts in the track, if the file says so.
  std::optional<Frames> start(int rate) const {
    if (frame_->pts == AV_NOPTS_VALUE) return std::nullopt;
    // With an origin of 1024, a frame stamped 3072 in a time base of 1/44,100 starts at frame 2048
    // for a rate of 44,100.
    return av_rescale_q(av_sat_sub64(frame_->pts, origin_), time_base(), {1, rate});
  }

  // Asks the codec for a frame, and feeds it when it wants input. Other errors and frames without
  // a rate or channels are passed over by trying again, but once flushing has begun any error
  // means the end.
  void advance() {
    while (!ended_) {
      const int status = avcodec_receive_frame(codec_.get(), frame_.get());
      if (status >= 0 && frame_->sample_rate > 0 && frame_->ch_layout.nb_channels > 0) return;
      if (status < 0 && flushing_) ended_ = true;
      if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) feed();
    }
  }

  // Goes to a frame at or before the target.
  void jump(Frames target, int rate) {
    // Drops frames from the old place, and lets a codec that was drained at the end take packets
    // again.
    avcodec_flush_buffers(codec_.get());
    flushing_ = false;
    // A failed seek counts as the end, and `advance` then does nothing.
    ended_ = !container_->seek(av_sat_add64(origin_, av_rescale_q(target, {1, rate}, time_base())));
    advance();
  }

private:
  AVRational time_base() const { return container_->stream().time_base; }

  int open_codec() {
    const AVCodecParameters* parameters = container_->stream().codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    codec_.reset(avcodec_alloc_context3(codec));
    const int status = avcodec_parameters_to_context(codec_.get(), parameters);
    // The codec needs this to correct timestamps when it trims samples from a frame.
    codec_->pkt_timebase = time_base();
    return status < 0 ? status : avcodec_open2(codec_.get(), codec, nullptr);
  }

  void feed() {
    // Once the container has run out it is not read again until a jump. The null packet tells the
    // codec to give up the frames it still holds.
    flushing_ = flushing_ || !container_->read(*packet_);
    avcodec_send_packet(codec_.get(), flushing_ ? nullptr : packet_.get());
  }

  std::unique_ptr<Container> container_;
  ffmpeg::Owned<AVCodecContext> codec_;
  ffmpeg::Owned<AVPacket> packet_{av_packet_alloc()};
  ffmpeg::Owned<AVFrame> frame_{av_frame_alloc()};
  Converter converter_;
  std::int64_t origin_ = 0;  // the timestamp of the first sound, after the encoder's delay
  bool flushing_ = false;
  bool ended_ = false;
};

base::Result<Decoder> Decoder::open(base::SharedBytes bytes, std::string container_hint) {
  // The stream gets copies, because `seek` may open another one from the same bytes and hint.
  auto stream = Stream::open(bytes, container_hint);
  if (!stream) return base::fail(stream.error());
  return Decoder(std::move(bytes), std::move(container_hint), std::move(*stream));
}

Decoder::Decoder(base::SharedBytes bytes, std::string hint, std::unique_ptr<Stream> stream)
    : bytes_(std::move(bytes)),
      hint_(std::move(hint)),
      stream_(std::move(stream)),
      format_(stream_->format()),
      duration_(stream_->duration()) {
  // The stream already stands at its first frame, which would be lost if `peek` advanced before it
  // was taken.
  take_frame();
}

// These are defined here, where `Stream` is a complete type, as `unique_ptr` needs that to delete
// it.
Decoder::Decoder(Decoder&&) noexcept = default;
Decoder& Decoder::operator=(Decoder&&) noexcept = default;
Decoder::~Decoder() = default;

std::span<const std::byte> Decoder::peek(Frames wanted) {
  while (pending_.size() < wanted * format_.frame_bytes() && !stream_->ended()) {
    stream_->advance();
    take_frame();
  }
  return pending_;
}

void Decoder::take_frame() {
  const auto samples = stream_->samples(format_);
  pending_.insert(pending_.end(), samples.begin(), samples.end());
}

void Decoder::consume(Frames frames) {
  // The caller may consume no more than `pending_` holds.
  pending_.erase(pending_.begin(), pending_.begin() + frames * format_.frame_bytes());
  position_ += frames;
}

void Decoder::seek(Frames target) {
  if (target == position_) return;
  // A target of 100,000 jumps towards 83,616. If the frame found starts at 83,000, the loop below
  // discards 17,000 frames. A target of 20,000 is within twice the run-up, so it is decoded from
  // the start.
  if (target > 2 * run_up) {
    stream_->jump(target - run_up, format_.rate);
    // Without a timestamp the frame is taken to start at the target, and nothing is discarded.
    position_ = std::clamp<Frames>(stream_->start(format_.rate).value_or(target), 0, target);
  } else if (auto fresh = Stream::open(bytes_, hint_)) {
    // Only a fresh start trims the encoder's delay as the first one did.
    stream_ = std::move(*fresh);
    position_ = 0;
  }
  pending_.clear();
  take_frame();
  while (position_ < target && !peek().empty()) {
    consume(std::min<Frames>(target - position_, pending_.size() / format_.frame_bytes()));
  }
  // Holds even if the sound ended before the target; `peek` is then empty.
  position_ = target;
}

}  // namespace player
