// The engine on real devices: ALSA's file plugin for exact samples, PulseAudio for real time.
#include "player/engine.hpp"

#include <csignal>
#include <cstdlib>
#include <cstring>

#include <gmock/gmock.h>

#include "base/files.hpp"
#include "support/audio.hpp"
#include "support/daemons.hpp"
#include "support/inbox.hpp"

namespace player {
namespace {

using namespace std::chrono_literals;
using test_support::AudioFile;
using test_support::FileDevice;
using test_support::SoundServer;
using test_support::wait_for;

constexpr std::size_t frame_bytes = 4;
constexpr std::size_t bytes_per_second = 44100 * frame_bytes;

// Collects the engine's events in an inbox and sends commands through the handle that the Ready
// event carries. connection_ is declared after inbox_, so it is destroyed first, while the inbox
// that its sink feeds still exists.
class Engine {
public:
  void send(EngineCommand command) { await<event::Ready>().engine.send(std::move(command)); }

  void load(const AudioFile& file, Generation generation = 1, bool play = true) {
    send(command::Load{"flac", base::SharedBytes(file.bytes()), generation, play});
  }

  template <class Event>
  std::vector<Event> all() const {
    std::vector<Event> found;
    for (const auto& event : inbox_.items()) {
      if (const auto* one = std::get_if<Event>(&event)) found.push_back(*one);
    }
    return found;
  }

  template <class Event>
  Event await(std::size_t count = 1) const {
    // The count runs from the engine's creation, not from this call: a count of 2 for Ended
    // returns the second Ended ever seen, at once if it is already there.
    wait_for(typeid(Event).name(), [&] { return all<Event>().size() >= count; });
    return all<Event>()[count - 1];
  }

  Duration position() const {
    const auto reports = all<event::Position>();
    return reports.empty() ? 0ms : reports.back().position;
  }

  void await_position(Duration target) const {
    wait_for("a position", [&] { return position() >= target; });
  }

private:
  test_support::Inbox<EngineEvent> inbox_;
  base::Connection connection_ = engine_stream(inbox_.sink());
};

// The sound without the silence around it, or within it where a busy machine has left a gap.
std::string heard(const SoundServer& server) {
  const std::string recording = server.recording();
  std::string sound;
  for (std::size_t at = 0; at + frame_bytes <= recording.size(); at += frame_bytes) {
    // The literal and its terminator make four zero bytes, one whole frame. A silent frame inside
    // a track is dropped too, so tests that compare the result with decoded() need sound without
    // such frames.
    if (std::memcmp(&recording[at], "\0\0\0", frame_bytes) != 0)
      sound.append(recording, at, frame_bytes);
  }
  return sound;
}

// What has been heard, once the recorder has caught up with the present.
std::string heard_so_far(const SoundServer& server) {
  // Half a second is 88,200 bytes. The recording grows in silence too, so the wait ends even when
  // nothing plays.
  const std::size_t enough = server.recording().size() + bytes_per_second / 2;
  wait_for("the recorder", [&] { return server.recording().size() >= enough; });
  return heard(server);
}

TEST(Engine, PlaysBitExactAndKeepsTheDeviceOpenBetweenTracksOfOneFormat) {
  const FileDevice device;
  const AudioFile first({"flac", 1.1}), second({"flac-mp4", 0.01}), wide({"flac", 1, 48000, 1, 24});
  Engine engine;

  engine.load(first, 7);
  EXPECT_EQ(engine.await<event::Ended>().generation, 7U);
  EXPECT_EQ(engine.await<event::Loaded>().duration, 1100ms);
  std::vector<long> steps;
  // Integer division turns 1100 ms into step 4. Steps 1 to 4 together mean that no quarter of a
  // second after the first went unreported.
  for (const auto& report : engine.all<event::Position>()) steps.push_back(report.position / 250ms);
  EXPECT_THAT(steps, testing::IsSupersetOf({1, 2, 3, 4}));
  EXPECT_EQ(engine.position(), 1100ms);

  engine.load(second, 8);
  EXPECT_EQ(engine.await<event::Ended>(2).generation, 8U);
  // The device's file starts afresh when it is opened, so finding both tracks in it shows that it
  // stayed open. After the change of format it must hold the wide track alone.
  EXPECT_TRUE(device.written() == first.decoded() + second.decoded());

  engine.load(wide, 9);
  EXPECT_EQ(engine.await<event::Ended>(3).generation, 9U);
  EXPECT_TRUE(device.written() == wide.decoded());
}

TEST(Engine, StartsPausedOrPartWayAndScalesTheVolume) {
  const FileDevice device;
  const AudioFile file({"flac", 2});
  Engine engine;
  engine.send(command::SetVolume{0.5});
  engine.send(command::Load{"flac", base::SharedBytes(file.bytes()), 1, false, 1500ms});
  // A paused load and a seek each report their position, yet nothing may reach the device before
  // Play.
  EXPECT_EQ(engine.await<event::Position>().position, 1500ms);
  engine.send(command::Seek{1000ms});
  EXPECT_EQ(engine.await<event::Position>(2).position, 1000ms);
  EXPECT_EQ(device.written(), "");

  engine.send(command::Play{});
  engine.await<event::Ended>();
  const std::string full = file.decoded().substr(bytes_per_second), half = device.written();
  ASSERT_EQ(half.size(), full.size());
  for (std::size_t at = 0; at < full.size(); at += 2) {
    std::int16_t loud, quiet;
    std::memcpy(&loud, &full[at], 2);
    std::memcpy(&quiet, &half[at], 2);
    // Half of an odd sample falls between two integers: 7 gives 3.5, and both 3 and 4 pass.
    ASSERT_NEAR(quiet, loud / 2.0, 0.5) << at;
  }
}

TEST(Engine, ReportsBadBytesAndWaitsForAnOutputToAppear) {
  const AudioFile file({});
  // No default device at all, whatever an earlier test has left.
  ASSERT_TRUE(base::replace_file(std::getenv("ALSA_CONFIG_PATH"), ""));
  Engine engine;
  engine.send(command::Load{"mp3", base::SharedBytes("not audio"), 1});
  EXPECT_EQ(engine.await<event::DecodeFailed>().generation, 1U);
  // Bytes that do not decode must be reported as such even with no device, without a complaint
  // about the output.
  EXPECT_THAT(engine.all<event::NoOutput>(), testing::IsEmpty());

  engine.load(file, 2);
  engine.await<event::NoOutput>();
  // The device appears only now, and no command follows: the engine has to find it by itself and
  // play the track from its start.
  const FileDevice device;
  engine.await<event::OutputReady>();
  engine.await<event::Ended>();
  EXPECT_TRUE(device.written() == file.decoded());
}

TEST(Engine, PausingLosesAndRepeatsNothing) {
  const SoundServer server;
  const AudioFile file({"flac", 4});
  Engine engine;
  engine.load(file);
  engine.await_position(250ms);
  engine.send(command::Pause{});
  wait_for("the position to be what was heard", [&] {
    const auto size = heard_so_far(server).size();
    // Bytes become milliseconds: 44,100 bytes of sound are 250 ms. Each try waits for fresh
    // recording, so sound still on its way when Pause was sent gets counted in the end.
    return engine.position() == Duration(size * 1000 / bytes_per_second);
  });
  EXPECT_THAT(engine.all<event::Ended>(), testing::IsEmpty());

  engine.send(command::Play{});
  engine.await<event::Ended>();
  const std::string sound = heard_so_far(server), expected = file.decoded();
  EXPECT_EQ(sound.size(), expected.size());
  EXPECT_TRUE(sound == expected);
  EXPECT_EQ(engine.all<event::Ended>().size(), 1U);
  EXPECT_THAT(engine.all<event::NoOutput>(), testing::IsEmpty());
}

TEST(Engine, ASeekIsHeardFromItsExactSample) {
  const SoundServer server;
  const AudioFile file({"flac", 30});
  Engine engine;
  engine.load(file);
  engine.await_position(250ms);
  engine.send(command::Seek{29s});
  engine.await<event::Ended>();

  const std::string sound = heard_so_far(server), expected = file.decoded();
  // The last second of the file must come whole. What was heard before it has to be a prefix of
  // the file, so no wrong or repeated sound may slip in at the seam.
  ASSERT_TRUE(sound.ends_with(expected.substr(29 * bytes_per_second)));
  EXPECT_TRUE(expected.starts_with(sound.substr(0, sound.size() - bytes_per_second)));
}

TEST(Engine, ResumesWhereItWasWhenTheSoundServerComesBack) {
  std::optional<SoundServer> server(std::in_place);
  const AudioFile file({"flac", 6});
  const std::string expected = file.decoded();
  Engine engine;
  engine.load(file);
  engine.await_position(500ms);
  server.reset();
  engine.await<event::NoOutput>();
  const Duration lost_at = engine.position();

  // Paused, so that nothing plays before the new server's recorder runs.
  engine.send(command::Pause{});
  server.emplace();
  engine.send(command::Play{});
  engine.await<event::OutputReady>();
  engine.await<event::Ended>();

  const std::string rest = heard_so_far(*server);
  ASSERT_TRUE(expected.ends_with(rest));
  // The part missing from the new server's recording gives the point of return. Of 1,058,400 bytes
  // in 6 s, a rest of 970,200 puts it at 500 ms.
  const Duration resumed_at((expected.size() - rest.size()) * 1000 / bytes_per_second);
  EXPECT_GE(resumed_at, lost_at);
  EXPECT_LE(resumed_at, lost_at + 250ms);
  EXPECT_EQ(engine.all<event::NoOutput>().size(), 1U);
}

TEST(Engine, StopsThoughTheSoundServerIsFrozen) {
  const SoundServer server;
  const AudioFile file({"flac", 30});
  std::optional<Engine> engine(std::in_place);
  engine->load(file);
  engine->await_position(250ms);
  const EngineHandle handle = engine->await<event::Ready>().engine;

  // A stopped process keeps its sockets open but answers nothing. Destroying the engine must still
  // return, and the handle, which outlives it, must still take a command; the test passes by
  // reaching its end.
  server.process.signal(SIGSTOP);
  handle.send(command::Seek{10s});
  engine.reset();
  handle.send(command::Play{});
}

}  // namespace
}  // namespace player
