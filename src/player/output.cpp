/*
 * Plays PCM through a non-blocking ALSA device. After `open` has configured it, `write` fills the
 * ring and `wait_for_room` sleeps between writes; `run_out` lets the rest play, while `discard`
 * drops it. They share three pieces of state: whether there is sound to finish, whether the device
 * must be prepared again, and when the sound should end.
 */
#include "player/output.hpp"

#include <algorithm>
#include <cstdarg>
#include <vector>

// ALSA declares `snd_lib_error_set_local` without C linkage.
extern "C" {
#include <alsa/asoundlib.h>
}
#include <poll.h>

namespace player {
namespace {

using namespace std::chrono_literals;

// Some devices never report that they have run dry.
constexpr auto run_out_patience = 1s;
constexpr auto run_out_check = 3ms;
// A device that goes away need not wake its poller; the next write finds out.
constexpr auto longest_wait = 250ms;

void ignore_message(const char*, int, const char*, int, const char*, va_list) {}

auto failure(long code) {
  return base::fail(snd_strerror(static_cast<int>(code)));
}

unsigned microseconds(std::chrono::microseconds time) {
  return static_cast<unsigned>(time.count());
}

int set_hardware(snd_pcm_t* device, const PcmFormat& format) {
  snd_pcm_hw_params_t* params = nullptr;
  snd_pcm_hw_params_alloca(&params);
  unsigned buffer = microseconds(Output::buffer_time);
  unsigned period = microseconds(Output::period_time);
  const auto samples = format.wide ? SND_PCM_FORMAT_S32 : SND_PCM_FORMAT_S16;
  int status = 0;
  const auto ok = [&](int result) { return (status = result) >= 0; };
  // Each call narrows the same set of parameters, and the chain stops at the first failure with
  // its code left in `status`. The rate must match exactly, while the period and the buffer may
  // settle on the nearest values the device has.
  ok(snd_pcm_hw_params_any(device, params)) &&
      ok(snd_pcm_hw_params_set_access(device, params, SND_PCM_ACCESS_RW_INTERLEAVED)) &&
      ok(snd_pcm_hw_params_set_format(device, params, samples)) &&
      ok(snd_pcm_hw_params_set_channels(device, params, format.channels)) &&
      ok(snd_pcm_hw_params_set_rate(device, params, format.rate, 0)) &&
      ok(snd_pcm_hw_params_set_period_time_near(device, params, &period, nullptr)) &&
      ok(snd_pcm_hw_params_set_buffer_time_near(device, params, &buffer, nullptr)) &&
      ok(snd_pcm_hw_params(device, params));
  return status;
}

int set_software(snd_pcm_t* device, snd_pcm_uframes_t start_at) {
  snd_pcm_sw_params_t* params = nullptr;
  snd_pcm_sw_params_alloca(&params);
  if (const int status = snd_pcm_sw_params_current(device, params); status < 0) return status;
  // Playback starts by itself once this many frames are queued.
  snd_pcm_sw_params_set_start_threshold(device, params, start_at);
  // A card that runs dry then plays silence, not the stale rest of its ring.
  snd_pcm_uframes_t boundary = 0;
  snd_pcm_sw_params_get_boundary(params, &boundary);
  snd_pcm_sw_params_set_silence_size(device, params, boundary);
  return snd_pcm_sw_params(device, params);
}

}  // namespace

void Output::Close::operator()(snd_pcm_t* device) const {
  snd_pcm_close(device);
}

base::Result<Output> Output::open(const PcmFormat& format) {
  // ALSA would write to standard error at every retry.
  snd_lib_error_set_local(ignore_message);
  snd_pcm_t* device = nullptr;
  // In non-blocking mode a full ring makes a write return -EAGAIN instead of waiting.
  int status = snd_pcm_open(&device, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
  if (status < 0) return failure(status);
  // Ownership passes here, so a failure to configure still closes the device.
  Output output(device, format);
  status = output.configure();
  if (status < 0) return failure(status);
  return output;
}

int Output::configure() {
  snd_pcm_uframes_t buffer = 0;
  snd_pcm_uframes_t period = 0;
  int status = set_hardware(device_.get(), format_);
  // The device may have chosen another buffer size than was asked for, so the real one is read
  // back.
  if (status >= 0) status = snd_pcm_get_params(device_.get(), &buffer, &period);
  buffer_frames_ = static_cast<Frames>(buffer);
  // Starting at half the buffer leaves some reserve against an early underrun. With 2880 frames,
  // which is 60 ms at 48000 Hz, playback starts at 1440.
  return status < 0 ? status : set_software(device_.get(), buffer / 2);
}

base::Result<Frames> Output::write(std::span<const std::byte> samples) {
  // New sound moves the end, so `run_out` must work it out again.
  runs_out_at_.reset();
  const auto attempt = [&] {
    return snd_pcm_writei(device_.get(), samples.data(), samples.size() / format_.frame_bytes());
  };
  // A device stopped by `discard` is treated as if it had underrun, which sends it through the
  // same preparation below.
  snd_pcm_sframes_t result = stopped_ ? -EPIPE : attempt();
  if (result == -EPIPE || result == -ESTRPIPE) {
    stopped_ = false;
    result = snd_pcm_prepare(device_.get());
    // The samples are tried once more after preparing, since the first attempt took none of them.
    if (result >= 0) result = attempt();
  }
  // None of these means that the device is gone. Zero tells the caller to offer the same samples
  // again later, and a repeated underrun is then recovered by that call.
  if (result == -EAGAIN || result == -EINTR || result == -EPIPE) return 0;
  if (result < 0) return failure(result);
  has_sound_ = true;
  return result;
}

Frames Output::unheard() {
  snd_pcm_sframes_t delay = 0;
  const int status = has_sound_ ? snd_pcm_delay(device_.get(), &delay) : 0;
  // After an underrun everything has been heard. On any other error the answer is a full buffer,
  // the cautious guess.
  if (status < 0) return status == -EPIPE ? 0 : buffer_frames_;
  // ALSA can report a negative delay, which would put the end of the sound in the past.
  return std::max<Frames>(delay, 0);
}

std::optional<std::chrono::milliseconds> Output::run_out() {
  if (!has_sound_) return std::nullopt;
  if (!runs_out_at_) {
    // A sound shorter than the start threshold has not started by itself and would otherwise never
    // be heard.
    if (snd_pcm_state(device_.get()) == SND_PCM_STATE_PREPARED) snd_pcm_start(device_.get());
    // The end is estimated once and kept, so that later calls count down to the same moment.
    runs_out_at_ = Clock::now() + format_.time_of(unheard());
  }
  // Rounding up keeps a remainder of under a millisecond from passing for zero.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*runs_out_at_ - Clock::now());
  if (left > 0ms) return left;
  const snd_pcm_sframes_t room = snd_pcm_avail(device_.get());
  // The estimate has passed, so the device itself is asked. If 20 ms later only 2780 of 2880
  // frames are free, 100 are still queued and the caller checks again in 3 ms. An error, an empty
  // ring or a full second of this ends the wait.
  if (room >= 0 && room < buffer_frames_ && -left < run_out_patience) return run_out_check;
  discard();
  return std::nullopt;
}

void Output::discard() {
  if (!has_sound_) return;
  snd_pcm_drop(device_.get());
  has_sound_ = false;
  // A dropped device refuses writes until it is prepared, which is left to the next `write`.
  stopped_ = true;
  runs_out_at_.reset();
}

void Output::wait_for_room(int descriptor) {
  const int count = std::max(snd_pcm_poll_descriptors_count(device_.get()), 0);
  std::vector<pollfd> watched(count);
  snd_pcm_poll_descriptors(device_.get(), watched.data(), count);
  // The caller's descriptor goes last, so the first `count` entries remain ALSA's own for the call
  // after the poll.
  watched.push_back({descriptor, POLLIN});
  poll(watched.data(), watched.size(), longest_wait.count());
  // Plugins clear their wake-up only when asked what it meant.
  unsigned short events = 0;
  snd_pcm_poll_descriptors_revents(device_.get(), watched.data(), count, &events);
}

}  // namespace player
