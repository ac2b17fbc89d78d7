// The steps that the play queue's messages are made of. Private to the queue.
#pragma once

#include <cstddef>
#include <optional>

#include "player/queue.hpp"

namespace player::steps {

// One update: the queue, and the effects that it has asked for so far.
struct Turn {
  PlayQueue& queue;
  Effects effects;
};

enum class Leaving { Finished, Skipped };

// The order (queue_steps.cpp).

// The first available entry at `pos` or after it.
std::optional<std::size_t> available_from(const PlayOrder& order, std::size_t pos);
// The available neighbours of the current entry. Repeat all wraps around, but not on a station.
std::optional<std::size_t> following(const PlayQueue& queue);
std::optional<std::size_t> preceding(const PlayQueue& queue);

// Playing (queue_steps.cpp).

bool starved(const PlayQueue& queue);
// Leaves only the notice of a missing output.
void reset_notice(PlayQueue& queue);
void send(const PlayQueue& queue, EngineCommand command);
// Reports the current listen, if there is one, and makes stale whatever is on its way for it.
void leave_track(Turn& turn, Leaving how);
// Leaves the track and stops the engine. With a notice the state is paused, in which views show it.
void halt(Turn& turn);
// Leaves the track and loads the entry at `pos`, which plays if the queue wants sound.
void load_entry(Turn& turn, std::size_t pos, Duration start = {});
void hand_audio_to_engine(PlayQueue& queue);
// Goes on to the following entry, or waits for the station, or ends.
void move_on(Turn& turn);
void count_failure(Turn& turn);
// Sets the state of a loaded track from the user's wish and the output.
void settle(Turn& turn);
void seek(Turn& turn, Duration position);
// Prefetches the following entry and refills the station, once the current track has loaded.
void look_ahead(Turn& turn);

// The station (queue_station.cpp).

void tune(Turn& turn, std::string station_id);
void restart_station(Turn& turn);
void request_batch(Turn& turn);
// Stops until the station has something to play.
void wait_for_batch(Turn& turn);
void receive_batch(Turn& turn, msg::WaveBatch batch);
// Does nothing unless the current entry came from the station.
void tell_station(Turn& turn, ym_api::WaveEvent event, Duration played);

// Asks for a sign-out when the error calls for one.
bool signs_out(Turn& turn, const ym_api::ClientError& error);

}  // namespace player::steps
