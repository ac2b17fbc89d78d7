// What the play queue is told, and the follow-up work that it asks for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "player/engine.hpp"
#include "ym_api/error.hpp"
#include "ym_api/listening.hpp"

namespace player {

// Counts the stations and sessions that the queue has tuned to; a batch brings its number back.
using Tuning = std::uint64_t;

namespace msg {

struct Engine {
  EngineEvent event;
};
struct Play {
  ym_api::TrackList tracks;
  std::size_t start = 0;
  bool shuffle = false;  // switches shuffle on and starts anywhere; false leaves the mode alone
};
struct Toggle {};
struct Next {};
struct Previous {};
struct ToggleShuffle {};
struct CycleRepeat {};
struct SeekPreview {
  float seconds = 0;
};
struct SeekCommit {};
struct Seek {
  Duration position{};
};
struct SetVolume {
  float volume = 0;
};
struct ToggleMute {};
struct JumpTo {
  std::size_t pos = 0;  // in the play order
};
struct Remove {
  std::size_t pos = 0;  // in the play order
  std::string id;
};
struct PlayNext {
  ym_api::TrackSummary track;
};
struct Append {
  ym_api::TrackSummary track;
};
struct Fetched {
  Generation generation = 0;
  ym_api::Result<ym_api::Audio> result;
};
struct Prefetched {
  std::string track_id;
  ym_api::Result<ym_api::Audio> result;
};
struct PlayWave {
  std::string station;
};
struct WaveRestart {};
struct WaveBatch {
  Tuning tuning = 0;
  ym_api::Result<ym_api::WaveBatch> result;
};

}  // namespace msg

using QueueMessage =
    std::variant<msg::Engine, msg::Play, msg::Toggle, msg::Next, msg::Previous, msg::ToggleShuffle,
                 msg::CycleRepeat, msg::SeekPreview, msg::SeekCommit, msg::Seek, msg::SetVolume,
                 msg::ToggleMute, msg::JumpTo, msg::Remove, msg::PlayNext, msg::Append,
                 msg::Fetched, msg::Prefetched, msg::PlayWave, msg::WaveRestart, msg::WaveBatch>;

namespace effect {

struct ReportPlay {
  ym_api::PlayReport report;
};
// Answered by `Fetched`.
struct LoadAudio {
  std::string track_id;
  Generation generation = 0;
};
// Answered by `Prefetched`.
struct PreloadAudio {
  std::string track_id;
};
// The service has refused the token: the application is to sign out.
struct Emit {};
// Answered by `WaveBatch`.
struct LoadWaveBatch {
  ym_api::WaveRequest request;
  Tuning tuning = 0;
};
struct WaveFeedback {
  ym_api::WaveFeedback feedback;
};

}  // namespace effect

using Effect = std::variant<effect::ReportPlay, effect::LoadAudio, effect::PreloadAudio,
                            effect::Emit, effect::LoadWaveBatch, effect::WaveFeedback>;

}  // namespace player
