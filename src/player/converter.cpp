/*
 * Resamples decoded frames to the wanted rate, channel count and sample width. The context is
 * rebuilt when a frame's own format differs from the last one, and the output buffer is reused
 * between calls.
 */
#include "player/converter.hpp"

#include <algorithm>

namespace player {

PcmFormat format_for(const AVFrame& frame) {
  const auto packed = av_get_packed_sample_fmt(static_cast<AVSampleFormat>(frame.format));
  // Six channels become two, while mono stays mono. Only 32-bit integer samples, planar or packed,
  // count as wide, so float ones become 16-bit.
  return {frame.sample_rate, std::min(frame.ch_layout.nb_channels, 2), packed == AV_SAMPLE_FMT_S32};
}

std::span<const std::byte> Converter::convert(AVFrame& frame, const PcmFormat& format) {
  const std::tuple source(frame.format, frame.sample_rate, frame.ch_layout.nb_channels);
  // Only the source is compared, so a caller must keep to one `format`. After a failed set-up,
  // like frames give nothing and cause no new attempt.
  if (source != source_) set_up(frame, format);
  source_ = source;
  if (!context_) return {};

  // An upper bound that includes samples held back in the resampler; the count really written
  // comes from `swr_convert`.
  const int room = std::max(swr_get_out_samples(context_.get(), frame.nb_samples), 0);
  samples_.resize(std::max(samples_.size(), room * format.frame_bytes()));
  auto* out = reinterpret_cast<std::uint8_t*>(samples_.data());
  const int frames =
      swr_convert(context_.get(), &out, room, const_cast<const std::uint8_t**>(frame.extended_data),
                  frame.nb_samples);
  return std::span(samples_).first(std::max(frames, 0) * format.frame_bytes());
}

void Converter::set_up(AVFrame& frame, const PcmFormat& format) {
  AVChannelLayout layout{};
  av_channel_layout_default(&layout, format.channels);
  SwrContext* context = nullptr;
  swr_alloc_set_opts2(&context, &layout, format.wide ? AV_SAMPLE_FMT_S32 : AV_SAMPLE_FMT_S16,
                      format.rate, &frame.ch_layout, static_cast<AVSampleFormat>(frame.format),
                      frame.sample_rate, 0, nullptr);
  context_.reset(context);
  if (context && swr_init(context) < 0) context_.reset();
}

}  // namespace player
