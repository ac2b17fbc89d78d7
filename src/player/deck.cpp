#include "player/deck.hpp"

#include <algorithm>
#include <utility>

#include <poll.h>

namespace player {
namespace {

using namespace std::chrono_literals;

constexpr Duration position_step = 250ms;
constexpr Duration retry_period = 1s;
// An open device keeps a sound server's threads awake and a card from other programs, so it is
// closed for a pause, and waits only this long for the next track.
constexpr Duration unused_output_life = 5s;
constexpr Duration for_ever = -1ms;
// Keeps a count of frames far from overflowing.
constexpr Duration longest_track = 1000h;

void sleep_on(int descriptor, Duration time) {
  pollfd watched{descriptor, POLLIN};
  poll(&watched, 1, static_cast<int>(time.count()));
}

Duration time_until(std::chrono::steady_clock::time_point moment) {
  return std::max(std::chrono::ceil<Duration>(moment - std::chrono::steady_clock::now()), 0ms);
}

}  // namespace

void Deck::handle(command::Load load) {
  handle(command::Stop{});
  auto decoder = Decoder::open(std::move(load.bytes), std::move(load.container_hint));
  if (!decoder) return emit_(event::DecodeFailed{load.generation, decoder.error()});
  track_.emplace(Track{std::move(*decoder), load.generation, load.play});
  emit_(event::Loaded{load.generation, track_->decoder.duration()});
  if (load.start > 0ms) handle(command::Seek{load.start});
}

void Deck::handle(command::Play) {
  if (track_) track_->playing = true;
}

// The device plays out the little that it holds, so no sample is lost or heard twice.
void Deck::handle(command::Pause) {
  if (track_) track_->playing = false;
}

void Deck::handle(command::Seek seek) {
  if (!track_) return;
  if (output_) output_->discard();
  Decoder& decoder = track_->decoder;
  decoder.seek(decoder.format().frames_in(std::clamp(seek.position, 0ms, longest_track)));
  track_->heard = decoder.position();
  report(seek.position);
}

void Deck::handle(command::SetVolume command) {
  volume_ = command.volume > 0 ? std::min(command.volume, 1.0F) : 0;
}

void Deck::handle(command::Stop) {
  if (output_) output_->discard();
  track_.reset();
}

void Deck::handle(command::ReopenOutput) {
  if (retry_at_) retry_at_ = Clock::now();
}

void Deck::run(int descriptor) {
  track_ && track_->playing ? play(descriptor) : rest(descriptor);
}

void Deck::play(int descriptor) {
  const bool rested = std::exchange(close_at_, std::nullopt).has_value();
  if (!open_output()) return sleep_on(descriptor, time_until(*retry_at_));
  if (const auto filled = fill_output(); !filled) {
    // A device that went away unnoticed, while it rested, may well be back by now.
    return rested ? close_output() : lose_output(filled.error());
  }
  note_progress();
  if (!track_->decoder.peek().empty()) return output_->wait_for_room(descriptor);
  if (!run_out(descriptor)) return;
  emit_(event::Ended{track_->generation});
  track_.reset();
}

void Deck::rest(int descriptor) {
  if (!output_) return sleep_on(descriptor, for_ever);
  if (track_) {
    if (run_out(descriptor)) output_.reset();
    return;
  }
  if (!close_at_) close_at_ = Clock::now() + unused_output_life;
  sleep_on(descriptor, time_until(*close_at_));
  if (Clock::now() >= *close_at_) output_.reset();
}

bool Deck::open_output() {
  const PcmFormat& format = track_->decoder.format();
  if (output_ && output_->format() == format) return true;
  output_.reset();
  if (retry_at_ && Clock::now() < *retry_at_) return false;
  auto opened = Output::open(format);
  if (!opened) {
    lose_output(opened.error());
    return false;
  }
  output_ = std::move(*opened);
  return true;
}

// A single write, because each one wakes a sound server's threads; and of at most a buffer's worth,
// so that commands get their turn even if the device never fills.
base::Result<void> Deck::fill_output() {
  Decoder& decoder = track_->decoder;
  const PcmFormat& format = decoder.format();
  const Frames most = format.frames_in(Output::buffer_time);
  auto samples = decoder.peek(most);
  samples = samples.first(std::min(samples.size(), most * format.frame_bytes()));
  if (volume_ < 1) {
    scaled_.assign(samples.begin(), samples.end());
    scale(scaled_, format, volume_);
    samples = scaled_;
  }
  if (!samples.empty()) {
    const auto written = output_->write(samples);
    if (!written) return base::fail(written.error());
    decoder.consume(*written);
  }
  if (std::exchange(retry_at_, std::nullopt)) emit_(event::OutputReady{});
  return {};
}

void Deck::close_output() {
  output_.reset();
  track_->decoder.seek(track_->heard);
}

void Deck::lose_output(std::string why) {
  close_output();
  if (!std::exchange(retry_at_, Clock::now() + retry_period)) {
    emit_(event::NoOutput{std::move(why)});
  }
}

bool Deck::run_out(int descriptor) {
  if (const auto wait = output_->run_out()) {
    sleep_on(descriptor, std::min(*wait, Output::period_time));
    return false;
  }
  track_->heard = track_->decoder.position();
  report(std::max(track_->reported, track_->decoder.format().time_of(track_->heard)));
  return true;
}

void Deck::note_progress() {
  const Decoder& decoder = track_->decoder;
  track_->heard = std::max(track_->heard, decoder.position() - output_->unheard());
  const Duration heard = decoder.format().time_of(track_->heard);
  if (heard / position_step != track_->reported / position_step) report(heard);
}

void Deck::report(Duration position) {
  track_->reported = position;
  emit_(event::Position{track_->generation, position});
}

}  // namespace player
