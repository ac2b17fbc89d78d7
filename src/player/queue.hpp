// The play queue: what plays now and what comes next. It does no I/O: a message changes it,
// commands leave through its engine handle, and other work is returned as effects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <boost/describe/enum.hpp>

#include "player/play_order.hpp"
#include "player/queue_message.hpp"

namespace player {

BOOST_DEFINE_ENUM_CLASS(PlaybackState, Loading, Playing, Paused, Ended)
BOOST_DEFINE_ENUM_CLASS(Repeat, Off, All, One)

struct Station {
  // Where a track came from, which its feedback names even after the session has been left.
  struct Origin {
    std::string session_id;
    std::string batch_id;
  };

  std::string id;
  std::optional<std::string> session_id;            // none until the first batch has come
  std::unordered_map<std::string, Origin> origins;  // by track id
  bool requested = false;                           // a batch is on its way
  bool starved = false;                             // nothing is left to play until one comes
};

// The audio of the entry that plays next.
struct Prefetch {
  std::string track_id;
  std::optional<ym_api::Audio> audio;  // none while it downloads, and when that has failed
};

// One playing of the current entry, from `Loaded` until it is reported.
struct Listen {
  bool started = false;  // false while it has only been paused
  Duration heard{};
};

struct PlayQueue {
  PlayOrder order;
  PlaybackState state = PlaybackState::Ended;
  bool shuffle = false;
  Repeat repeat = Repeat::Off;
  float volume = 0.7F;
  bool muted = false;
  std::optional<std::string> notice;  // translated
  std::optional<Station> station;

  // Of the current entry.
  std::optional<ym_api::Audio> audio;
  Duration duration{};  // 0 until known
  Duration position{};
  std::optional<Duration> pending_seek;  // while the slider is dragged

  // The queue's own bookkeeping.
  std::optional<EngineHandle> engine;
  Generation generation = 0;
  Tuning tuning = 0;
  std::optional<Listen> listen;
  std::optional<Prefetch> prefetch;
  std::vector<Duration> unanswered_seeks;  // until they are answered, position reports are stale
  int failures = 0;                        // in a row
  bool wants_sound = false;     // what `Toggle` decides; it outlasts loading and a lost output
  bool output_missing = false;  // between `NoOutput` and `OutputReady`
  Random random{std::random_device{}()};
};

using Effects = std::vector<Effect>;

Effects queue_update(PlayQueue& queue, QueueMessage message);

// Stops the engine and forgets the entries and the station. The modes and the volume stay.
void clear_queue(PlayQueue& queue);

// Null when the queue is empty. Valid until the queue changes.
const ym_api::TrackSummary* current_entry(const PlayQueue& queue);

// The upcoming entries are `order[order.pos() + 1]` and on.
std::size_t upcoming_count(const PlayQueue& queue);

// Where the seek slider is held, or else the position.
Duration shown_position(const PlayQueue& queue);

// Whether sound is playing, or will be as soon as the track has loaded: `Toggle` would pause.
bool plays_or_will_play(const PlayQueue& queue);

bool tuned_to(const PlayQueue& queue, std::string_view station_id);

}  // namespace player
