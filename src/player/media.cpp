/*
 * Carries the queue's state to the MPRIS service and the service's commands back. Publishing
 * compares the queue with what was last sent, which is kept in the controls, and stays silent when
 * nothing but ordinary progress has happened. It therefore can be called after any change to the
 * queue.
 */
#include "player/media.hpp"

#include <utility>

#include "ym_api/labels.hpp"

namespace player {
namespace {

constexpr int cover_size = 400;

std::optional<desktop::MediaTrack> media_track(const PlayQueue& queue) {
  const auto* track = current_entry(queue);
  if (!track) return std::nullopt;
  // The catalogue's figure is preferred, so that the metadata stays the same once the track loads.
  const bool listed_length =
      track->duration > Duration::zero() && !(queue.listen && queue.audio->stream.preview);
  // Once a preview has loaded, the catalogue's length no longer fits what is heard, so the queue's
  // own duration is sent.
  return desktop::MediaTrack{
      .id = track->id,
      .title = ym_api::track_display_title(*track),
      .artists = ym_api::artists_line(track->artists),
      .album = track->album ? std::optional(track->album->title) : std::nullopt,
      .cover_url = ym_api::cover_url_sized(track->cover_uri, cover_size),
      .duration = listed_length ? track->duration : queue.duration};
}

}  // namespace

MediaControls start_media_controls() {
  return {std::make_shared<desktop::MprisService>()};
}

void publish_now_playing(MediaControls& controls, const PlayQueue& queue, bool seeked) {
  if (!controls.service) return;
  const auto* track = current_entry(queue);
  // `playing` is compared besides the state because a toggle during loading changes it while the
  // state stays `Loading`.
  const MediaControls::Published now{track ? std::optional(track->id) : std::nullopt, queue.state,
                                     plays_or_will_play(queue)};
  // `Previous` and repeat one go back within a track without a seek message.
  const Duration before = std::exchange(controls.last_position, queue.position);
  // Going from 95 s to 0 s counts as a seek on the same track, but not when the track has changed.
  // The last position is stored even by calls that send nothing, so the comparison is with the
  // latest one seen.
  seeked |= now.track_id == controls.published.track_id && queue.position < before;
  if (now == controls.published && !seeked) return;

  controls.published = now;
  // While a wanted track loads, `playing` is true but `advancing` is false.
  controls.service->publish({.track = media_track(queue),
                             .playing = now.playing,
                             .advancing = queue.state == PlaybackState::Playing,
                             .position = queue.position},
                            seeked);
}

base::Source<MediaCommand> media_stream(const MediaControls& controls) {
  // The stream holds its own reference to the service, so it does not depend on the controls
  // staying alive.
  return [service = controls.service](base::Sink<MediaCommand> sink) {
    return service ? service->listen(std::move(sink)) : nullptr;
  };
}

}  // namespace player
