// The audio engine: a thread that takes commands, plays a track at a time and answers with events.
//
// Every `Load` names a generation, and the events about that track carry it, so that a listener can
// tell them from late events about the track before.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "base/shared.hpp"
#include "base/source.hpp"
#include "ym_api/summaries.hpp"

namespace player {

using Duration = ym_api::Duration;
using Generation = std::uint64_t;

namespace command {

struct Load {
  std::string container_hint;  // a stream's codec text; what the bytes show prevails
  base::SharedBytes bytes;
  Generation generation = 0;
  bool play = true;
  Duration start{};
};
struct Play {};
struct Pause {};
struct Seek {
  Duration position{};
};
struct SetVolume {
  float volume = 1;
};
struct Stop {};
struct ReopenOutput {};

}  // namespace command

using EngineCommand = std::variant<command::Load, command::Play, command::Pause, command::Seek,
                                   command::SetVolume, command::Stop, command::ReopenOutput>;

// Usable from any thread, and harmless once the engine has stopped.
struct EngineHandle {
  base::Sink<EngineCommand> send;

  std::string debug_text() const { return "EngineHandle"; }
};

namespace event {

struct Ready {
  EngineHandle engine;
};
struct Loaded {
  Generation generation = 0;
  Duration duration{};
};
// What has been heard: sent at every 250 ms step, when a pause takes effect and before `Ended`.
// Every `Seek` is answered by one with exactly its target.
struct Position {
  Generation generation = 0;
  Duration position{};
};
struct Ended {
  Generation generation = 0;
};
struct DecodeFailed {
  Generation generation = 0;
  std::string reason;
};
// The track keeps its place, and goes on by itself at `OutputReady` unless it has been paused.
struct NoOutput {
  std::string text;
};
struct OutputReady {};

}  // namespace event

using EngineEvent = std::variant<event::Ready, event::Loaded, event::Position, event::Ended,
                                 event::DecodeFailed, event::NoOutput, event::OutputReady>;

// Starts an engine, whose first event is `Ready`. Stopping it does not wait for the sound device.
base::Connection engine_stream(base::Sink<EngineEvent> sink);

}  // namespace player
