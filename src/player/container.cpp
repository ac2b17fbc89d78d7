/*
 * Lets FFmpeg demux a track held in memory, through callbacks that read and seek within the shared
 * bytes. Opening picks one audio stream, and `read` then hands out its packets. The first packet
 * read with a known place is remembered, and both the length of a bare AAC file and the index
 * entries for seeking are worked out from it, so a packet has to be read before either can use it.
 */
#include "player/container.hpp"

#include <algorithm>
#include <mutex>

#include "base/text.hpp"
#include "player/frame_walk.hpp"

namespace player {
namespace {

using std::chrono::milliseconds;

constexpr int io_buffer_size = 16 * 1024;
constexpr std::int64_t analysed_microseconds = 100'000;

// FFmpeg takes a file name's extension as a hint where the bytes leave it in doubt.
const char* hinted_name(std::string_view hint) {
  if (base::contains(hint, "mp4")) return "track.mp4";
  if (base::contains(hint, "aac")) return "track.aac";
  if (base::contains(hint, "flac")) return "track.flac";
  return "track.mp3";
}

// The lists are copied with `av_strdup` because the context frees them itself. Setting `pb` before
// the opening makes FFmpeg read through the callbacks.
AVFormatContext* confined_input(AVIOContext* io) {
  AVFormatContext* input = avformat_alloc_context();
  input->pb = io;
  input->format_whitelist = av_strdup("mp3,aac,flac,mov");
  input->codec_whitelist = av_strdup("mp3float,mp3,aac,flac");
  input->protocol_whitelist = av_strdup("none");
  input->max_analyze_duration = analysed_microseconds;
  return input;
}

bool is_supported(AVCodecID codec) {
  return codec == AV_CODEC_ID_MP3 || codec == AV_CODEC_ID_AAC || codec == AV_CODEC_ID_FLAC;
}

// FLAC and MP4 input gives no framing, so `add_to_index` leaves their seeks to FFmpeg alone.
std::optional<Framing> framing_of(const AVFormatContext& input) {
  const std::string_view name = input.iformat->name;
  if (name == "mp3") return Framing::Mp3;
  if (name == "aac") return Framing::Adts;
  return std::nullopt;
}

}  // namespace

base::Result<std::unique_ptr<Container>> Container::open(base::SharedBytes bytes,
                                                         std::string_view hint) {
  // The log level belongs to the whole process, so it is set once, however many tracks are opened.
  static std::once_flag silenced;
  std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

  std::unique_ptr<Container> self(new Container(std::move(bytes)));
  // FFmpeg keeps the raw `self` pointer for its callbacks, so the container must stay at one
  // address, which the heap allocation ensures. The buffer comes from `av_malloc` because FFmpeg
  // may free or replace it.
  self->io_.reset(avio_alloc_context(static_cast<unsigned char*>(av_malloc(io_buffer_size)),
                                     io_buffer_size, 0, self.get(), read_bytes, nullptr,
                                     seek_bytes));
  AVFormatContext* input = confined_input(self->io_.get());
  // Full edit lists would have an MP4's index built twice; audio uses them only for its lead-in.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "advanced_editlist", "0", 0);
  int status = avformat_open_input(&input, hinted_name(hint), nullptr, &options);
  av_dict_free(&options);
  // Ownership is taken only now, because a failed `avformat_open_input` frees the context and sets
  // `input` to null.
  self->input_.reset(input);
  if (status >= 0) status = avformat_find_stream_info(input, nullptr);
  // On success the status is the index of the chosen stream, and it is kept as such below.
  if (status >= 0) status = av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (status < 0) return base::fail(ffmpeg::error_text(status));

  self->stream_ = status;
  if (!is_supported(self->stream().codecpar->codec_id)) return base::fail("unsupported codec");
  return self;
}

milliseconds Container::duration(const AVFrame& frame) const {
  // A bare AAC file states no length, and its first frames say little about its average bit rate.
  if (first_ && framing_of(*input_) == Framing::Adts) {
    // Counts the frames from the first packet on: 431 frames of 1024 samples at 44,100 Hz come to
    // 10,008 ms.
    const auto frames = walk_frames(Framing::Adts, bytes_.view(), first_->offset).frames;
    return milliseconds(av_rescale(frames * frame.nb_samples, 1000, frame.sample_rate));
  }
  // An unknown duration is a large negative number in FFmpeg, which the `max` below turns into 0.
  const std::int64_t ms = av_rescale_q(stream().duration, stream().time_base, {1, 1000});
  return milliseconds(std::max<std::int64_t>(ms, 0));
}

bool Container::read(AVPacket& packet) {
  do {
    // Releases the packet of the call before, or one just skipped, so a caller can pass the same
    // packet each time.
    av_packet_unref(&packet);
    if (av_read_frame(input_.get(), &packet) < 0) return false;
  } while (packet.stream_index != stream_ || packet.size == 0);
  if (!first_ && packet.pos >= 0) first_ = {std::size_t(packet.pos), packet.dts, packet.duration};
  return true;
}

// Without an entry near the target, FFmpeg would read every packet up to it.
void Container::add_to_index(std::int64_t timestamp) {
  const auto framing = framing_of(*input_);
  // A missing timestamp is negative too, so it is turned away here, and a duration of zero would
  // break the division below.
  if (!framing || !first_ || first_->timestamp < 0 || first_->duration <= 0) return;
  // With a first timestamp of 0 and a duration of 1024, a target of 10,500 asks for 10 frames. If
  // all are walked, the entry stands at 10,240. It is computed from `walked.frames`, so that it
  // matches the offset found.
  const std::int64_t frames = (timestamp - first_->timestamp) / first_->duration;
  const Walked walked = walk_frames(*framing, bytes_.view(), first_->offset, frames);
  av_add_index_entry(input_->streams[stream_], static_cast<std::int64_t>(walked.offset),
                     first_->timestamp + walked.frames * first_->duration, 0, 0, AVINDEX_KEYFRAME);
}

bool Container::seek(std::int64_t timestamp) {
  // The entry must exist before the seek, which looks in the index for one at or before the
  // timestamp.
  add_to_index(timestamp);
  return av_seek_frame(input_.get(), stream_, timestamp, AVSEEK_FLAG_BACKWARD) >= 0;
}

int Container::read_bytes(void* self, std::uint8_t* buffer, int size) {
  auto& container = *static_cast<Container*>(self);
  const std::string_view bytes = container.bytes_.view();
  // Also covers an offset that a seek put past the end, where `copy` would throw.
  if (container.offset_ >= bytes.size()) return AVERROR_EOF;
  const std::size_t count = bytes.copy(reinterpret_cast<char*>(buffer), size, container.offset_);
  container.offset_ += count;
  return static_cast<int>(count);
}

// FFmpeg turns every other kind of seek into these two.
std::int64_t Container::seek_bytes(void* self, std::int64_t offset, int whence) {
  auto& container = *static_cast<Container*>(self);
  // FFmpeg asks for the length this way, and the reading position must not move.
  if (whence == AVSEEK_SIZE) return static_cast<std::int64_t>(container.bytes_.size());
  if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
  container.offset_ = offset;
  return offset;
}

}  // namespace player
