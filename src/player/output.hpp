// ALSA's default playback device. Writes never wait, but a frozen sound server can hang any call.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>

#include "base/result.hpp"
#include "player/pcm.hpp"

struct _snd_pcm;  // NOLINT(bugprone-reserved-identifier): the name is ALSA's

namespace player {

class Output {
public:
  // What is written is heard within about this time, and so is a pause or a change of volume.
  static constexpr std::chrono::milliseconds buffer_time{60};
  static constexpr std::chrono::milliseconds period_time{20};

  static base::Result<Output> open(const PcmFormat& format);

  const PcmFormat& format() const { return format_; }

  // Takes as many frames as there is room for. It recovers from an underrun or a suspend, so a
  // failure means that the device is gone.
  base::Result<Frames> write(std::span<const std::byte> samples);

  // The frames written but not heard yet.
  Frames unheard();

  // Lets the device play what it holds. Gives the time to wait before asking again, or none once
  // all has been heard and the device has stopped.
  std::optional<std::chrono::milliseconds> run_out();

  // Stops at once.
  void discard();

  // Sleeps until there is room to write, or input on `descriptor`.
  void wait_for_room(int descriptor);

private:
  using Clock = std::chrono::steady_clock;
  struct Close {
    void operator()(_snd_pcm* device) const;
  };

  Output(_snd_pcm* device, const PcmFormat& format) : device_(device), format_(format) {}

  int configure();

  std::unique_ptr<_snd_pcm, Close> device_;
  PcmFormat format_;
  Frames buffer_frames_ = 0;
  bool stopped_ = false;    // it must be prepared before the next write
  bool has_sound_ = false;  // something was written since it last stopped
  std::optional<Clock::time_point> runs_out_at_;
};

}  // namespace player
