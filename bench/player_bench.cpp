// Playback: the cost of decoding, the engine's delays, its memory and what it costs at rest.
#include <condition_variable>
#include <mutex>
#include <thread>

#include <malloc.h>
#include <sys/resource.h>

#include "player/decoder.hpp"
#include "player/queue.hpp"
#include "report.hpp"
#include "support/audio.hpp"
#include "support/daemons.hpp"

namespace {

using namespace player;
using namespace std::chrono_literals;
using test_support::AudioFile;

constexpr int runs = 7;

double wall_now() {
  return bench::now_ms(CLOCK_MONOTONIC);
}

// Turns the engine's stream of events into calls that block. The stream's callback stores events
// under the mutex and wakes the waiter, while `send` starts a fresh list and `next` waits until
// the wanted type is in it.
class Engine {
public:
  // The handle arrives inside the Ready event, so construction blocks until the engine has sent
  // it.
  Engine() : handle_(next<event::Ready>().engine) {}

  void send(EngineCommand command) {
    {
      // The old events go before the command is sent, so that an answer to it cannot be cleared
      // away. The lock ends with the block, since the callback needs the same mutex.
      const std::lock_guard lock(mutex_);
      events_.clear();
    }
    handle_.send(std::move(command));
  }

  // The first such event since the last command.
  template <class Event>
  Event next() {
    std::unique_lock lock(mutex_);
    const auto find = [&] {
      return std::ranges::find_if(events_,
                                  [](auto& e) { return std::holds_alternative<Event>(e); });
    };
    // The search is repeated at each wake and looks through the whole list, so an event that came
    // before the call is found too. It is copied and not removed: a second call without a `send`
    // between gives the same one.
    arrived_.wait(lock, [&] { return find() != events_.end(); });
    return std::get<Event>(*find());
  }

private:
  // The order of the members matters. The callback may run as soon as the connection is made, so
  // the mutex, the condition and the list come before it, and the handle, which waits for an
  // event, comes last.
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<EngineEvent> events_;
  base::Connection connection_ = engine_stream([this](EngineEvent event) {
    const std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
    arrived_.notify_all();
  });
  EngineHandle handle_;
};

double children_cpu_ms() {
  rusage usage{};
  // Counts children that have ended and been waited for, so a running child adds nothing yet. The
  // difference is therefore taken after the command has finished.
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double heap_mb() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

template <class Measure>
double median_of(Measure measure) {
  std::vector<double> samples(runs);
  std::ranges::generate(samples, measure);
  return bench::median(std::move(samples));
}

void decoding(const std::string& codec) {
  // 20 seconds played once and repeated 11 times: 12 * 20 = 240 s, the four minutes in the report.
  const AudioFile file({.codec = codec, .seconds = 20, .repeats = 11});
  const base::SharedBytes bytes(file.bytes());
  const double ours = bench::cpu_ms(runs, [&] {
    auto decoder = Decoder::open(bytes, codec).value();
    // An empty peek ends the loop. The size is in bytes but `consume` counts frames: 4,096 bytes
    // at 8 a frame are 512 frames.
    while (const auto size = decoder.peek().size()) {
      decoder.consume(size / decoder.format().frame_bytes());
    }
  });
  const double theirs = median_of([&] {
    const double before = children_cpu_ms();
    test_support::output_of({"ffmpeg", "-nostdin", "-i", file.path(), "-f", "null", "-"});
    return children_cpu_ms() - before;
  });
  bench::report("decoding 4 minutes of " + codec + ", against ffmpeg", ours / theirs, "x", 1.2);

  Engine engine;
  const double delay = median_of([&] {
    const double start = wall_now();
    engine.send(command::Load{codec, bytes});
    const auto heard = engine.next<event::Position>().position;
    // The first report may come when some of the track has already been heard, so that time is
    // taken off: a report after 45 ms that says 20 ms means a delay of 25 ms.
    return wall_now() - start - static_cast<double>(heard.count());
  });
  bench::report("Load to the first sample heard, " + codec, delay, "ms", 30);
}

void podcast(const std::string& codec) {
  const base::SharedBytes bytes(AudioFile({.codec = codec, .seconds = 20, .repeats = 359}).bytes());
  // Read once the file's bytes exist, so that they stay out of the difference, and before the
  // engine is made, so that its memory is in it.
  const double heap_before = heap_mb();
  Engine engine;
  double start = wall_now();
  engine.send(command::Load{codec, bytes, 1, false});
  engine.next<event::Loaded>();
  bench::report("opening two hours of " + codec, wall_now() - start, "ms");
  start = wall_now();
  // One minute before the end of the 360 * 20 s = 7,200 s file. It is the first seek in this
  // engine, so no earlier one can have made it cheaper.
  engine.send(command::Seek{119min});
  engine.next<event::Position>();
  bench::report("  the first seek to its end", wall_now() - start, "ms", 100);
  engine.send(command::Play{});
  engine.next<event::Position>();
  bench::report("  memory beyond its bytes", heap_mb() - heap_before, "MB", 10);
}

void silence_between_tracks(const test_support::SoundServer& server) {
  const base::SharedBytes bytes(AudioFile({.seconds = 0.5}).bytes());
  Engine engine;
  // Rounds down to a whole frame of four bytes, so 1,003 becomes 1,000. Reading from the middle of
  // a frame would mix the samples of two.
  const std::size_t from = server.recording().size() / 4 * 4;
  // One track more than `runs`, since eight tracks have seven gaps between them.
  for (int track = 0; track <= runs; ++track) {
    engine.send(command::Load{"flac", bytes});
    engine.next<event::Ended>();
  }
  const std::string recording = server.recording().substr(from);
  const std::string silence(4, '\0');
  std::vector<double> gaps;
  double frames = 0;
  // Starts at the frame with the first sound, so the silence before it is no gap. If all is
  // silent, the position found lies far beyond the size, the loop does not run and the report
  // gives 0.
  for (std::size_t at = recording.find_first_not_of('\0') / 4 * 4; at < recording.size(); at += 4) {
    if (recording.compare(at, 4, silence) == 0) {
      ++frames;
    } else if (frames > 0) {
      // A gap is stored only when sound follows it, which leaves out the silence after the last
      // track. 4,410 frames at a rate of 44,100 are 100 ms.
      gaps.push_back(std::exchange(frames, 0) * 1000 / server.sample_rate);
    }
  }
  bench::report("silence between prefetched tracks", gaps.empty() ? 0 : bench::median(gaps), "ms",
                100);
}

// What the other threads use while this one sleeps, in per cent.
double share_of_a_core() {
  const auto others_ms = [] {
    const double own = bench::now_ms(CLOCK_THREAD_CPUTIME_ID);
    return bench::now_ms(CLOCK_PROCESS_CPUTIME_ID) - own;
  };
  std::this_thread::sleep_for(200ms);  // for the device to open or close
  const double before = others_ms();
  std::this_thread::sleep_for(3s);
  // The two clocks are not read at the same instant, so a tiny difference can fall below zero and
  // is raised to it. 30 ms of work in the 3,000 ms give 1%.
  return std::max(others_ms() - before, 0.0) / 3000 * 100;
}

void playing_and_paused() {
  const base::SharedBytes bytes(AudioFile({.codec = "mp3", .seconds = 30}).bytes());
  Engine engine;
  engine.send(command::SetVolume{0.7F});
  engine.send(command::Load{"mp3", bytes});
  engine.next<event::Position>();
  bench::report("processor while playing", share_of_a_core(), "%");
  // Each sample plays until a position is reported and only then times the pause. The last one
  // leaves the engine paused, which the figure after it relies on.
  const double delay = median_of([&] {
    engine.send(command::Play{});
    engine.next<event::Position>();
    return bench::wall_ms(1, [&] {
      engine.send(command::Pause{});
      engine.next<event::Position>();
    });
  });
  bench::report("Pause to silence", delay, "ms", 100);
  bench::report("processor while paused", share_of_a_core(), "%", 0.05);
}

double position_reports_ms(std::size_t entries) {
  PlayQueue queue;
  queue_update(queue, msg::Play{std::vector<ym_api::TrackSummary>(entries)});
  queue_update(queue, msg::Fetched{queue.generation, ym_api::Audio{}});
  queue_update(queue, msg::Engine{event::Loaded{queue.generation, 1h}});
  return bench::cpu_ms(runs, [&] {
    // Position reports do not reach the end of the track: the steps stop short of 1,000,000 ms,
    // under 17 minutes of the hour that was loaded.
    for (int step = 0; step < 1'000'000; ++step) {
      queue_update(queue, msg::Engine{event::Position{queue.generation, Duration(step)}});
    }
  });
}

}  // namespace

int main() {
  const test_support::ThrowAwayHome home;
  const test_support::SoundServer server;
  for (const char* codec : {"mp3", "aac", "aac-mp4", "flac", "flac-mp4"}) decoding(codec);
  for (const char* codec : {"mp3", "aac", "aac-mp4"}) podcast(codec);
  silence_between_tracks(server);
  playing_and_paused();
  bench::report("a position report with 10,000 entries, against 100",
                position_reports_ms(10'000) / position_reports_ms(100), "x", 1.5);
}
