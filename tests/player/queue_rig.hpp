// A play queue with a recording engine, and the answers that the world would give it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "base/debug_text.hpp"
#include "player/queue.hpp"

namespace player {

using namespace std::chrono_literals;

// A track's id is one letter; a capital makes it unavailable.
inline ym_api::TrackSummary track(char id) {
  return {.id = {id}, .title = std::string("Song ") + id, .duration = 100s, .available = id >= 'a'};
}

inline std::vector<ym_api::TrackSummary> tracks(std::string_view ids) {
  std::vector<ym_api::TrackSummary> list;
  for (const char id : ids) list.push_back(track(id));
  return list;
}

// Its bytes are the track's id.
inline ym_api::Audio audio(std::string id) {
  return {{.codec = "mp3"}, base::SharedBytes(std::move(id))};
}

inline auto offline() {
  return ym_api::fail(ym_api::ClientError::Network, "offline");
}

struct QueueRig {
  PlayQueue queue;
  Effects effects;                      // of the last message
  std::vector<EngineCommand> commands;  // of the last message

  QueueRig() {
    queue.random.seed(1);
    hear(event::Ready{{[this](EngineCommand command) { commands.push_back(std::move(command)); }}});
  }

  void tell(QueueMessage message) {
    commands.clear();
    effects = queue_update(queue, std::move(message));
  }
  void hear(EngineEvent event) { tell(msg::Engine{std::move(event)}); }

  // The current entry downloads and loads.
  void load() {
    tell(msg::Fetched{queue.generation, audio(current())});
    hear(event::Loaded{queue.generation, 100s});
  }
  void play(std::string_view ids, std::size_t start = 0) {
    tell(msg::Play{tracks(ids), start});
    load();
  }
  void reach(Duration position) { hear(event::Position{queue.generation, position}); }
  void end() { hear(event::Ended{queue.generation}); }

  std::string current() const { return current_entry(queue) ? current_entry(queue)->id : ""; }

  // The ids in play order, with the current one in brackets.
  std::string order() const {
    std::string text;
    for (std::size_t pos = 0; pos < queue.order.size(); ++pos) {
      text += pos == queue.order.pos() ? "[" + current() + "]" : queue.order[pos].id;
    }
    return text;
  }

  template <class Wanted>
  std::vector<Wanted> asked() const {
    std::vector<Wanted> found;
    for (const Effect& effect : effects) {
      if (const auto* one = std::get_if<Wanted>(&effect)) found.push_back(*one);
    }
    return found;
  }

  std::string sent() const { return base::debug_text(commands); }
};

}  // namespace player
