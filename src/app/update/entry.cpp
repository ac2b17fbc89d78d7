// The way into the update: the dispatch, and the trace that TULVO_TRACE switches on.

#include <algorithm>
#include <cstdlib>

#include "app/update/arms.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "ym_api/labels.hpp"

namespace app {
namespace {

// Takes a message into the app and gives back the task that follows from it. `update_entry`
// dispatches to the `handle` overload for the payload, then sees to the cover behind Now Playing.
// Handlers call `update_entry` again for messages of their own, so one call can hold others, and
// their trace lines come between those of the outer one.
constexpr std::size_t max_trace_length = 160;  // in characters
constexpr std::size_t traced_upcoming_entries = 3;

bool read_trace_flag() {
  // Read once and kept, so a later change of the environment isn't seen. Only presence counts:
  // `TULVO_TRACE=0` switches the trace on too.
  static const bool tracing = std::getenv("TULVO_TRACE") != nullptr;
  return tracing;
}

bool is_position_report(const Message& message) {
  const auto* queue = message.get_if<msg::Player>();
  const auto* engine = queue ? std::get_if<player::msg::Engine>(&queue->message) : nullptr;
  return engine && std::holds_alternative<player::event::Position>(engine->event);
}

// Those that would drown the others.
bool is_frequent(const Message& message) {
  return message.get_if<msg::WaveTick>() || message.get_if<msg::ToastTick>() ||
         message.get_if<msg::CoverWanted>() || message.get_if<msg::CoverLoaded>() ||
         message.get_if<msg::CoversTick>() || is_position_report(message);
}

void trace_message(const Message& message) {
  // Logged by its count, since a long list of tracks could push the start and the shuffle past the
  // cut.
  if (const auto* play = message.get_if<msg::PlayTracks>()) {
    base::log("trace: PlayTracks {{ {} tracks, start: {}, shuffle: {} }}", play->tracks.size(),
              play->start, play->shuffle);
  } else {
    base::log("trace: {}", base::first_characters(message.debug_text(), max_trace_length));
  }
}

void trace_queue(const player::PlayQueue& queue) {
  std::string next;
  // Starts at 1 to pass over the current entry: at position 7 with five entries to come, it names
  // 8, 9 and 10.
  for (std::size_t i = 1; i <= std::min(upcoming_count(queue), traced_upcoming_entries); ++i) {
    next += (i > 1 ? " / " : "") + track_display_title(queue.order[queue.order.pos() + i]);
  }
  const auto* current = current_entry(queue);
  base::log("trace:   now: {} | next: {}", current ? track_display_title(*current) : "-", next);
}

Task update_dispatch(App& app, const Message& message) {
  // An expired ticket means that whoever asked no longer wants the answer, so it is dropped before
  // a handler can see it.
  if (message.ticket && message.ticket->expired()) return {};
  return message.visit([&](const auto& payload) { return handle(app, payload); });
}

void refresh_backdrop(App& app) {
  const auto* current = current_entry(app.queue);
  // The cover is wanted only while Now Playing is open and there is a track to show.
  if (!app.now_playing || !current) return;
  if (const auto url = ym_api::cover_url_sized(current->cover_uri, now_playing_cover_size)) {
    cover_thumbnail(app.covers, *url);
  }
}

}  // namespace

Task update_entry(App& app, const Message& message) {
  // Decided before the dispatch, so that the message and the queue it leaves behind are traced
  // together or not at all.
  const bool traced = read_trace_flag() && !is_frequent(message);
  if (traced) trace_message(message);
  auto task = update_dispatch(app, message);
  refresh_backdrop(app);
  if (traced) trace_queue(app.queue);
  return task;
}

}  // namespace app
