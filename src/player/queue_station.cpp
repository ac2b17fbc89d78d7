// The play queue on a station: sessions, batches and feedback.
#include <algorithm>
#include <utility>

#include "i18n/translate.hpp"
#include "player/queue_steps.hpp"
#include "ym_api/labels.hpp"

namespace player::steps {
namespace {

constexpr std::size_t recent_tracks = 10;

std::string_view failed_batch_notice() {
  return i18n::tr("Couldn't load more of this station. Check your connection and try again.");
}

std::vector<std::string> recent_keys(const PlayOrder& order) {
  std::vector<std::string> keys;
  for (auto pos = order.size() - std::min(order.size(), recent_tracks); pos < order.size(); ++pos) {
    keys.push_back(ym_api::track_key(order[pos]));
  }
  return keys;
}

bool current_or_upcoming(const PlayOrder& order, const std::string& id) {
  for (std::size_t pos = order.pos(); pos < order.size(); ++pos) {
    if (order[pos].id == id) return true;
  }
  return false;
}

void add_batch(Turn& turn, ym_api::WaveBatch batch) {
  Station& station = *turn.queue.station;
  if (std::exchange(station.session_id, batch.session_id) != batch.session_id) {
    turn.effects.push_back(
        effect::WaveFeedback{{ym_api::WaveEvent::RadioStarted, batch.session_id, batch.batch_id}});
  }
  for (auto& track : batch.tracks) {
    if (!track.available || current_or_upcoming(turn.queue.order, track.id)) continue;
    station.origins[track.id] = {batch.session_id, batch.batch_id};
    turn.queue.order.append(std::move(track));
  }
}

}  // namespace

void tune(Turn& turn, std::string station_id) {
  PlayQueue& queue = turn.queue;
  leave_track(turn, Leaving::Skipped);
  clear_queue(queue);
  queue.station = Station{std::move(station_id)};
  queue.wants_sound = true;
  wait_for_batch(turn);
}

void restart_station(Turn& turn) {
  PlayQueue& queue = turn.queue;
  if (!queue.station) return;
  ++queue.tuning;
  queue.station->session_id.reset();
  queue.station->requested = false;
  queue.order.remove_upcoming();
  queue.prefetch.reset();
  queue.station->starved ? wait_for_batch(turn) : request_batch(turn);
}

void request_batch(Turn& turn) {
  PlayQueue& queue = turn.queue;
  Station& station = *queue.station;
  if (std::exchange(station.requested, true)) return;
  if (queue.notice == failed_batch_notice()) reset_notice(queue);
  turn.effects.push_back(effect::LoadWaveBatch{
      {station.id, station.session_id, recent_keys(queue.order)}, queue.tuning});
}

void wait_for_batch(Turn& turn) {
  PlayQueue& queue = turn.queue;
  leave_track(turn, Leaving::Skipped);
  send(queue, command::Stop{});
  queue.audio.reset();
  queue.state = PlaybackState::Loading;
  queue.station->starved = true;
  request_batch(turn);
}

void receive_batch(Turn& turn, msg::WaveBatch batch) {
  PlayQueue& queue = turn.queue;
  if (!queue.station || batch.tuning != queue.tuning) return;
  queue.station->requested = false;

  const std::size_t first_new = queue.order.size();
  if (batch.result) {
    add_batch(turn, std::move(*batch.result));
  } else {
    signs_out(turn, batch.result.error());
  }

  // A batch with nothing new counts as failed: asking again at once could go on for ever.
  if (queue.order.size() == first_new) {
    queue.notice = failed_batch_notice();
    if (queue.station->starved) halt(turn);
  } else if (queue.station->starved) {
    load_entry(turn, first_new);
  } else {
    look_ahead(turn);
  }
}

void tell_station(Turn& turn, ym_api::WaveEvent event, Duration played) {
  const PlayQueue& queue = turn.queue;
  if (!queue.station) return;
  const auto& track = *current_entry(queue);
  const auto found = queue.station->origins.find(track.id);
  if (found == queue.station->origins.end()) return;
  const auto& [session_id, batch_id] = found->second;
  turn.effects.push_back(
      effect::WaveFeedback{{event, session_id, batch_id, ym_api::track_key(track), played}});
}

}  // namespace player::steps
