/*
 * Applies one message at a time to the play queue and gathers the effects it calls for.
 * `queue_update` wraps the queue in a turn and picks the handler by the message's type; handlers
 * may call one another within that turn. For a track, fetched or prefetched audio is handed to the
 * engine, `Loaded` opens a listen, and only then do position and end reports count. Answers carry
 * a generation or a track id, by which late ones are dropped.
 */
#include "player/queue.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "player/queue_steps.hpp"

namespace player {
namespace {

using namespace std::chrono_literals;
using namespace steps;

// From here on `Previous` restarts the track.
constexpr Duration restart_after = 3s;

void reset_failures(PlayQueue& queue) {
  queue.failures = 0;
  reset_notice(queue);
}

void send_volume(const PlayQueue& queue) {
  // Muting sends zero but keeps the chosen volume, so unmuting brings it back.
  send(queue, command::SetVolume{queue.muted ? 0 : queue.volume});
}

bool awaits_audio(const PlayQueue& queue) {
  // True only while an answer is of use. Once audio has arrived, a second answer for the same
  // entry is ignored.
  return queue.state == PlaybackState::Loading && !queue.audio && !starved(queue);
}

// The user has asked for something to play, which starts the count of failures afresh.
void ask_for_sound(PlayQueue& queue) {
  queue.wants_sound = true;
  reset_failures(queue);
}

// For entries the user asked for. Automatic changes of track call `load_entry` directly and so
// keep `wants_sound` and the count of failures.
void play_entry(Turn& turn, std::size_t pos) {
  ask_for_sound(turn.queue);
  load_entry(turn, pos);
}

// The engine's events

void handle(Turn& turn, event::Ready ready) {
  PlayQueue& queue = turn.queue;
  queue.engine = std::move(ready.engine);
  send_volume(queue);
  // The audio may have been fetched before the engine was ready, in which case it is handed over
  // now.
  if (queue.state == PlaybackState::Loading && queue.audio) hand_audio_to_engine(queue);
}

void handle(Turn& turn, event::Loaded loaded) {
  PlayQueue& queue = turn.queue;
  // The track may have been left, or its audio dropped, before this event came.
  if (queue.state != PlaybackState::Loading || !queue.audio) return;
  // When the engine cannot tell the length, the catalogue's figure stands in.
  queue.duration = loaded.duration > 0s ? loaded.duration : current_entry(queue)->duration;
  queue.listen.emplace();
  reset_failures(queue);
  settle(turn);
  look_ahead(turn);
}

void handle(Turn& turn, event::Position report) {
  PlayQueue& queue = turn.queue;
  if (!queue.listen) return;
  // An answer to a seek is a report of exactly the position asked for. With seeks to 30 s and 90 s
  // waiting, a report of 12 s is dropped, 30 s clears the first and 90 s the second, and the
  // report after that is used again.
  if (auto& seeks = queue.unanswered_seeks; !seeks.empty()) {
    if (report.position == seeks.front()) seeks.erase(seeks.begin());
    return;
  }
  // This needs the old position, so it comes before the update. Only forward steps count as heard:
  // from 10.0 s to 10.2 s adds 0.2 s.
  queue.listen->heard += std::max(report.position - queue.position, Duration::zero());
  queue.position = report.position;
}

void handle(Turn& turn, event::Ended) {
  PlayQueue& queue = turn.queue;
  if (!queue.listen) return;
  // The listen is closed as finished while its track is still the current one.
  leave_track(turn, Leaving::Finished);
  queue.repeat == Repeat::One ? load_entry(turn, queue.order.pos()) : move_on(turn);
}

void handle(Turn& turn, event::DecodeFailed) {
  if (turn.queue.audio) count_failure(turn);
}

void handle(Turn& turn, event::NoOutput) {
  turn.queue.output_missing = true;
  reset_notice(turn.queue);
  settle(turn);
}

void handle(Turn& turn, event::OutputReady) {
  turn.queue.output_missing = false;
  reset_notice(turn.queue);
  settle(turn);
}

void handle(Turn& turn, msg::Engine message) {
  std::visit(
      [&](auto& event) {
        // An event type without a generation is not tied to one track and is handled whenever it
        // comes.
        if constexpr (requires { event.generation; }) {
          if (event.generation != turn.queue.generation) return;
        }
        handle(turn, std::move(event));
      },
      message.event);
}

// Transport

void handle(Turn& turn, msg::Play play) {
  PlayQueue& queue = turn.queue;
  // The new order is built aside, so a list with nothing available leaves the current queue
  // playing.
  PlayOrder order(std::move(play.tracks), 0);
  if (play.shuffle && !order.empty()) {
    // Without this, a shuffled list would begin with the same requested track each time.
    play.start = std::uniform_int_distribution<std::size_t>(0, order.size() - 1)(queue.random);
  }
  auto start = available_from(order, play.start);
  // The second search covers the entries before the start.
  if (!start) start = available_from(order, 0);
  if (!start) return;

  // The old entry is left before its order, audio and station are replaced.
  leave_track(turn, Leaving::Skipped);
  queue.station.reset();
  queue.audio.reset();
  queue.order = std::move(order);
  queue.order.go_to(*start);
  // A request can turn shuffle on but not off.
  queue.shuffle |= play.shuffle;
  if (queue.shuffle) queue.order.shuffle(queue.random);
  // Shuffling moves the chosen entry to the front, so its place is read again instead of using
  // `*start`.
  play_entry(turn, queue.order.pos());
}

void handle(Turn& turn, msg::Next) {
  // A station may have no current entry and can still be asked to move on.
  if (!current_entry(turn.queue) && !turn.queue.station) return;
  ask_for_sound(turn.queue);
  move_on(turn);
}

void handle(Turn& turn, msg::Toggle) {
  PlayQueue& queue = turn.queue;
  // Nothing is loaded or loading, so there is nothing to pause and the press means play. A starved
  // queue has to move on instead of playing its current entry again.
  if (!queue.listen && queue.state != PlaybackState::Loading) {
    if (starved(queue)) return handle(turn, msg::Next{});
    if (current_entry(queue)) play_entry(turn, queue.order.pos());
    return;
  }
  // This flips what the user sees: pausing during loading is only remembered, and the track then
  // loads without being wanted. Only when audio is held is there something to tell the engine.
  queue.wants_sound = !plays_or_will_play(queue);
  if (queue.audio) {
    queue.wants_sound ? send(queue, command::Play{}) : send(queue, command::Pause{});
  }
  // A press for sound also serves as a request to try the missing output again.
  if (queue.wants_sound && queue.output_missing) send(queue, command::ReopenOutput{});
  settle(turn);
  look_ahead(turn);
}

void handle(Turn& turn, msg::Previous) {
  PlayQueue& queue = turn.queue;
  if (!current_entry(queue)) return;
  // At 5 s the track restarts; at 2 s the preceding entry plays, if there is one.
  const auto earlier = queue.position > restart_after ? std::nullopt : preceding(queue);
  // Only a loaded track can seek to its start. One that has not loaded is requested again below.
  if (!earlier && queue.listen) return seek(turn, 0s);
  play_entry(turn, earlier.value_or(queue.order.pos()));
}

void handle(Turn& turn, msg::JumpTo jump) {
  // If no entry can play from that place, the jump does nothing.
  if (const auto pos = available_from(turn.queue.order, jump.pos)) play_entry(turn, *pos);
}

void handle(Turn& turn, msg::SeekPreview preview) {
  PlayQueue& queue = turn.queue;
  // Clamping would let NaN through, and it cannot be rounded to a duration.
  if (!current_entry(queue) || std::isnan(preview.seconds)) return;
  // In a track of 180 s a preview at 200 s gives 180000 ms. While the length is unknown it gives
  // 0.
  const double ms = std::clamp<double>(preview.seconds * 1e3, 0, queue.duration.count());
  queue.pending_seek = Duration(std::llround(ms));
}

void handle(Turn& turn, msg::SeekCommit) {
  if (turn.queue.pending_seek) seek(turn, *turn.queue.pending_seek);
}

void handle(Turn& turn, msg::Seek message) {
  seek(turn, message.position);
}

// Modes and volume

void handle(Turn& turn, msg::ToggleShuffle) {
  PlayQueue& queue = turn.queue;
  queue.shuffle = !queue.shuffle;
  // A station sets its own order; shuffling would bring back the tracks already heard.
  if (queue.station) return;
  queue.shuffle ? queue.order.shuffle(queue.random) : queue.order.restore_list_order();
  // What comes next has changed, so the entry prepared ahead may be a different one.
  look_ahead(turn);
}

void handle(Turn& turn, msg::CycleRepeat) {
  using enum Repeat;
  Repeat& repeat = turn.queue.repeat;
  repeat = repeat == Off ? All : repeat == All ? One : Off;
  look_ahead(turn);
}

void handle(Turn& turn, msg::SetVolume message) {
  PlayQueue& queue = turn.queue;
  if (std::isnan(message.volume)) return;
  queue.volume = std::clamp(message.volume, 0.0F, 1.0F);
  // Choosing an audible volume unmutes. Choosing zero leaves the flag as it was.
  if (queue.volume > 0) queue.muted = false;
  send_volume(queue);
}

void handle(Turn& turn, msg::ToggleMute) {
  turn.queue.muted = !turn.queue.muted;
  send_volume(turn.queue);
}

// Edits

void add_track(Turn& turn, ym_api::TrackSummary track,
               void (PlayOrder::*add)(ym_api::TrackSummary)) {
  PlayQueue& queue = turn.queue;
  const bool was_empty = queue.order.empty();
  // Adding to an empty queue starts playback, so a track that cannot play is refused. A queue with
  // entries accepts it.
  if (was_empty && !track.available) return;
  (queue.order.*add)(std::move(track));
  if (was_empty) return play_entry(turn, 0);
  // A queue that had run out of tracks goes on at once with the new one.
  if (const auto pos = following(queue); pos && starved(queue)) return load_entry(turn, *pos);
  look_ahead(turn);
}

void handle(Turn& turn, msg::Append message) {
  add_track(turn, std::move(message.track), &PlayOrder::append);
}

void handle(Turn& turn, msg::PlayNext message) {
  PlayOrder& order = turn.queue.order;
  // A track already waiting is moved instead of doubled. Only its first upcoming entry is taken
  // out, and those up to the current one stay. On an empty order the loop does not run.
  for (std::size_t pos = order.pos() + 1; pos < order.size(); ++pos) {
    if (order[pos].id != message.track.id) continue;
    order.remove(pos);
    break;
  }
  add_track(turn, std::move(message.track), &PlayOrder::insert_next);
}

// Makes another entry the current one, or empties the queue when no other can play. An entry that
// is to be removed may have begun to play while its menu was open.
void step_off(Turn& turn) {
  PlayQueue& queue = turn.queue;
  const std::size_t pos = queue.order.pos();
  // When the entry would be followed by itself, moving on would only play it again, so playback
  // halts.
  following(queue) == pos ? halt(turn) : move_on(turn);
  // An unchanged place means that nothing took over. What belongs to the entry is then cleared,
  // and an earlier one becomes current without being started.
  if (queue.order.pos() != pos) return;
  queue.audio.reset();
  queue.duration = {};
  const auto earlier = preceding(queue);
  if (earlier && earlier != pos) return queue.order.go_to(*earlier);
  queue.order = {};
}

void handle(Turn& turn, msg::Remove message) {
  PlayQueue& queue = turn.queue;
  // The place was noted when the menu opened and may hold another entry by now, so the id must
  // match too.
  if (message.pos >= queue.order.size() || queue.order[message.pos].id != message.id) return;
  // `remove` must not be given the current entry, so another one takes over first.
  if (message.pos == queue.order.pos()) step_off(turn);
  // `step_off` may have emptied the order, leaving no such place.
  if (!queue.order.empty()) queue.order.remove(message.pos);
  look_ahead(turn);
}

// Answers

void handle(Turn& turn, msg::Fetched fetched) {
  PlayQueue& queue = turn.queue;
  if (fetched.generation != queue.generation || !awaits_audio(queue)) return;
  if (!fetched.result) {
    // An error that signs the user out stops playback, as other tracks would fail alike. Other
    // errors count against this track.
    return signs_out(turn, fetched.result.error()) ? halt(turn) : count_failure(turn);
  }
  queue.audio = std::move(*fetched.result);
  hand_audio_to_engine(queue);
}

void handle(Turn& turn, msg::Prefetched prefetched) {
  PlayQueue& queue = turn.queue;
  // Audio for an entry that is no longer the next one is dropped.
  if (!queue.prefetch || queue.prefetch->track_id != prefetched.track_id) return;
  if (!prefetched.result) {
    // The current track plays on, and the prefetch stays without audio.
    signs_out(turn, prefetched.result.error());
  } else if (awaits_audio(queue) && current_entry(queue)->id == prefetched.track_id) {
    // Its turn has come meanwhile, and it is ahead of the download started then.
    queue.prefetch.reset();
    // The current generation lets it pass the check for late answers. The slower download then
    // finds audio in place and is ignored.
    handle(turn, msg::Fetched{queue.generation, std::move(prefetched.result)});
  } else {
    queue.prefetch->audio = std::move(*prefetched.result);
  }
}

// Stations

void handle(Turn& turn, msg::PlayWave message) {
  tune(turn, std::move(message.station));
}

void handle(Turn& turn, msg::WaveRestart) {
  restart_station(turn);
}

void handle(Turn& turn, msg::WaveBatch batch) {
  receive_batch(turn, std::move(batch));
}

}  // namespace

Effects queue_update(PlayQueue& queue, QueueMessage message) {
  Turn turn{queue};
  std::visit([&](auto& held) { handle(turn, std::move(held)); }, message);
  // A member of a local object is not moved implicitly on return.
  return std::move(turn.effects);
}

void clear_queue(PlayQueue& queue) {
  // Dropped before halting, so that no listen is open when the engine is stopped.
  queue.listen.reset();
  // A missing output outlasts the entries, and is still to be shown.
  reset_notice(queue);
  // This turn serves only to halt, and its effects are not returned.
  Turn turn{queue};
  halt(turn);
  queue.state = PlaybackState::Ended;
  queue.order = {};
  queue.audio.reset();
  queue.prefetch.reset();
  queue.duration = {};
  queue.station.reset();
  ++queue.tuning;
}

const ym_api::TrackSummary* current_entry(const PlayQueue& queue) {
  return queue.order.empty() ? nullptr : &queue.order[queue.order.pos()];
}

std::size_t upcoming_count(const PlayQueue& queue) {
  // With 5 entries and the second one current, at place 1, there are 3 to come.
  return queue.order.empty() ? 0 : queue.order.size() - queue.order.pos() - 1;
}

Duration shown_position(const PlayQueue& queue) {
  return queue.pending_seek.value_or(queue.position);
}

bool plays_or_will_play(const PlayQueue& queue) {
  return queue.state == PlaybackState::Playing ||
         (queue.state == PlaybackState::Loading && queue.wants_sound);
}

bool tuned_to(const PlayQueue& queue, std::string_view station_id) {
  return queue.station && queue.station->id == station_id;
}

}  // namespace player
