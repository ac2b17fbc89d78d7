#include "player/queue_steps.hpp"

#include <algorithm>
#include <utility>

#include "i18n/translate.hpp"

namespace player::steps {
namespace {

constexpr int failures_that_stop = 3;

bool wraps(const PlayQueue& queue) {
  return queue.repeat == Repeat::All && !queue.station;
}

std::optional<std::size_t> available_before(const PlayOrder& order, std::size_t pos) {
  while (pos-- > 0) {
    if (order[pos].available) return pos;
  }
  return std::nullopt;
}

ym_api::PlayReport play_report(const PlayQueue& queue, Leaving how) {
  const auto& track = *current_entry(queue);
  return {.track_id = track.id,
          .album_id = track.album ? std::optional(track.album->id) : std::nullopt,
          .length = queue.duration,
          .played = queue.listen->heard,
          .end_position = how == Leaving::Finished ? queue.duration : queue.position};
}

// The audio that the queue already holds for a track.
std::optional<ym_api::Audio> take_audio(PlayQueue& queue, const std::string& track_id) {
  if (queue.audio && current_entry(queue)->id == track_id) return std::move(queue.audio);
  if (queue.prefetch && queue.prefetch->track_id == track_id && queue.prefetch->audio) {
    return std::exchange(queue.prefetch, std::nullopt)->audio;
  }
  return std::nullopt;
}

void prefetch_following(Turn& turn) {
  PlayQueue& queue = turn.queue;
  const auto pos = following(queue);
  if (!pos || queue.order[*pos].id == current_entry(queue)->id) return queue.prefetch.reset();
  const std::string& id = queue.order[*pos].id;
  if (queue.prefetch && queue.prefetch->track_id == id) return;
  queue.prefetch = Prefetch{id};
  turn.effects.push_back(effect::PreloadAudio{id});
}

bool at_most_one_left(const PlayQueue& queue) {
  const auto next = following(queue);
  return !next || !available_from(queue.order, *next + 1);
}

}  // namespace

std::optional<std::size_t> available_from(const PlayOrder& order, std::size_t pos) {
  for (; pos < order.size(); ++pos) {
    if (order[pos].available) return pos;
  }
  return std::nullopt;
}

std::optional<std::size_t> following(const PlayQueue& queue) {
  const auto pos = available_from(queue.order, queue.order.pos() + 1);
  return pos || !wraps(queue) ? pos : available_from(queue.order, 0);
}

std::optional<std::size_t> preceding(const PlayQueue& queue) {
  const auto pos = available_before(queue.order, queue.order.pos());
  return pos || !wraps(queue) ? pos : available_before(queue.order, queue.order.size());
}

bool starved(const PlayQueue& queue) {
  return queue.station && queue.station->starved;
}

void reset_notice(PlayQueue& queue) {
  queue.notice.reset();
  if (!queue.output_missing) return;
  queue.notice =
      i18n::tr("No sound output found. Connect speakers or headphones and playback picks up.");
}

void send(const PlayQueue& queue, EngineCommand command) {
  if (queue.engine) queue.engine->send(std::move(command));
}

void leave_track(Turn& turn, Leaving how) {
  PlayQueue& queue = turn.queue;
  if (queue.listen && queue.listen->started) {
    using enum ym_api::WaveEvent;
    turn.effects.push_back(effect::ReportPlay{play_report(queue, how)});
    tell_station(turn, how == Leaving::Finished ? TrackFinished : Skip, queue.listen->heard);
  }
  ++queue.generation;
  queue.listen.reset();
  queue.position = {};
  queue.pending_seek.reset();
  queue.unanswered_seeks.clear();
}

void halt(Turn& turn) {
  PlayQueue& queue = turn.queue;
  leave_track(turn, Leaving::Skipped);
  send(queue, command::Stop{});
  queue.state = queue.notice ? PlaybackState::Paused : PlaybackState::Ended;
  queue.wants_sound = false;
  queue.failures = 0;
}

void load_entry(Turn& turn, std::size_t pos, Duration start) {
  PlayQueue& queue = turn.queue;
  leave_track(turn, Leaving::Skipped);
  queue.audio = take_audio(queue, queue.order[pos].id);
  queue.order.go_to(pos);
  queue.state = PlaybackState::Loading;
  queue.duration = {};
  queue.position = start;
  if (queue.station) queue.station->starved = false;

  if (queue.audio) return hand_audio_to_engine(queue);
  send(queue, command::Stop{});
  turn.effects.push_back(effect::LoadAudio{queue.order[pos].id, queue.generation});
}

void hand_audio_to_engine(PlayQueue& queue) {
  send(queue, command::Load{queue.audio->stream.codec, queue.audio->bytes, queue.generation,
                            queue.wants_sound, queue.position});
}

void move_on(Turn& turn) {
  if (const auto pos = following(turn.queue)) return load_entry(turn, *pos);
  if (turn.queue.station) return wait_for_batch(turn);
  halt(turn);
}

void count_failure(Turn& turn) {
  PlayQueue& queue = turn.queue;
  queue.audio.reset();
  if (++queue.failures >= failures_that_stop) {
    queue.notice = i18n::tr(
        "Several tracks in a row couldn't be played. Check your connection and try again.");
    return halt(turn);
  }
  queue.notice =
      i18n::tr_format("Couldn't play “{}”, so it was skipped.", {current_entry(queue)->title});
  move_on(turn);
}

void settle(Turn& turn) {
  PlayQueue& queue = turn.queue;
  if (!queue.listen) return;
  const bool sounds = queue.wants_sound && !queue.output_missing;
  queue.state = sounds ? PlaybackState::Playing : PlaybackState::Paused;
  if (sounds && !std::exchange(queue.listen->started, true)) {
    tell_station(turn, ym_api::WaveEvent::TrackStarted, {});
  }
}

void seek(Turn& turn, Duration position) {
  PlayQueue& queue = turn.queue;
  queue.pending_seek.reset();
  const auto* track = current_entry(queue);
  if (!track) return;
  const Duration length = queue.duration > Duration::zero() ? queue.duration : track->duration;
  position = std::clamp(position, Duration::zero(), std::max(length, Duration::zero()));

  const bool loading = queue.state == PlaybackState::Loading && !starved(queue);
  if (!queue.listen && !loading) return load_entry(turn, queue.order.pos(), position);
  queue.position = position;
  if (!queue.audio || !queue.engine) return;
  queue.unanswered_seeks.push_back(position);
  send(queue, command::Seek{position});
}

void look_ahead(Turn& turn) {
  if (!turn.queue.listen) return;
  prefetch_following(turn);
  if (turn.queue.station && at_most_one_left(turn.queue)) request_batch(turn);
}

bool signs_out(Turn& turn, const ym_api::ClientError& error) {
  if (error.kind != ym_api::ClientError::Unauthorized) return false;
  turn.effects.push_back(effect::Emit{});
  return true;
}

}  // namespace player::steps
