// The bridge between the play queue and the system media controls.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/source.hpp"
#include "desktop/mpris.hpp"
#include "player/queue.hpp"

namespace player {

namespace media = desktop::media;
using desktop::MediaCommand;

// As made by default it has no controls, and the functions below do nothing.
struct MediaControls {
  struct Published {
    std::optional<std::string> track_id;
    PlaybackState state = PlaybackState::Ended;
    bool playing = false;

    bool operator==(const Published&) const = default;
  };

  std::shared_ptr<desktop::MprisService> service;
  Published published;
  Duration last_position{};
};

// Returns at once; the controls join the bus on their own thread.
MediaControls start_media_controls();

// Sends the current entry, the state and the position, when one of the first two has changed, the
// position has gone back or `seeked` is set.
void publish_now_playing(MediaControls& controls, const PlayQueue& queue, bool seeked);

base::Source<MediaCommand> media_stream(const MediaControls& controls);

}  // namespace player
