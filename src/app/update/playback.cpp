// What the user and the media controls ask of the play queue. Every change of the queue passes
// through the arm of `Player`.

#include <algorithm>

#include "app/update/requests.hpp"
#include "base/match.hpp"
#include "i18n/counts.hpp"
#include "i18n/translate.hpp"
#include "ym_api/labels.hpp"
#include "ym_api/loads.hpp"

namespace app {
namespace {

namespace queue = player::msg;

// Carries wishes from the user and the media controls to the play queue. Handlers turn them into
// queue messages and send them through `update_entry`, so that they all meet in the arm of
// `Player`. There the queue is updated, the media controls are told, the volume is noted, and the
// effects become tasks along with the loading or scrolling of the lyrics. Similar tracks take two
// steps: `PlaySimilar` asks, and `SimilarLoaded` plays the answer.
std::optional<std::string> current_id(const App& app) {
  const auto* current = current_entry(app.queue);
  return current ? std::optional(current->id) : std::nullopt;
}

void note_volume(App& app) {
  // Runs after each queue message, so an unchanged volume must not count as unsaved.
  if (app.queue.volume == app.settings.volume) return;
  app.settings.volume = app.queue.volume;
  // Set again at each change, so the time counts from the latest one, as while a slider is being
  // dragged.
  app.volume_unsaved_since = Clock::now();
}

void toast_about(App& app, std::string_view pattern, const ym_api::TrackSummary& track) {
  show_toast(app, i18n::tr_format(pattern, {track_display_title(track)}));
}

std::optional<player::QueueMessage> queue_message_for(const player::MediaCommand& command,
                                                      const player::PlayQueue& queue) {
  namespace media = player::media;
  using Answer = std::optional<player::QueueMessage>;
  const auto toggle_if = [](bool needed) {
    // The queue is sent a toggle, while the controls may say plainly play or pause. A toggle is
    // sent only if it leads to the state asked for: Play while playing gives no message, where a
    // toggle would pause.
    return needed ? Answer(queue::Toggle{}) : std::nullopt;
  };
  return base::match(
      command, [&](media::Play) { return toggle_if(!plays_or_will_play(queue)); },
      [&](media::Pause) { return toggle_if(plays_or_will_play(queue)); },
      [](media::Toggle) -> Answer { return queue::Toggle{}; },
      [](media::Next) -> Answer { return queue::Next{}; },
      [](media::Previous) -> Answer { return queue::Previous{}; },
      [](media::SeekTo seek) -> Answer { return queue::Seek{seek.position}; },
      [&](media::SeekBy seek) -> Answer {
        // The queue takes a position, not a distance. Going back 10 s from 4 s gives -6 s, which
        // becomes zero.
        const auto target = queue.position + (seek.forward ? seek.by : -seek.by);
        return queue::Seek{std::max(target, player::Duration::zero())};
      });
}

}  // namespace

Task handle(App& app, const msg::Player& player) {
  // Taken before the update, and as a copy, since the entry may be gone from the queue afterwards.
  const auto before = current_id(app);
  const auto effects = queue_update(app.queue, player.message);
  // A jump is told apart from the position moving on by itself, and passed on to the media
  // controls.
  const bool seeked = base::holds_any<queue::Seek, queue::SeekCommit>(player.message);
  publish_now_playing(app.media, app.queue, seeked);
  note_volume(app);
  // Compares ids, so a track that starts again, or is followed by itself, keeps its lyrics and its
  // line.
  const bool track_changed = current_id(app) != before;
  // Otherwise a new track that starts on the same line number would look unmoved, and
  // `follow_lyrics` wouldn't scroll.
  if (track_changed) app.lyrics_line.reset();
  // Position reports pass through here as well, which is what keeps the lyrics moving with the
  // song.
  return Task::batch(
      {run_effects(app, effects), track_changed ? request_lyrics(app) : follow_lyrics(app)});
}

Task handle(App& app, const msg::PlayTracks& play) {
  return update_entry(app, queue::Play{play.tracks, play.start, play.shuffle});
}

Task handle(App& app, const msg::PlayNext& next) {
  app.sheet.reset();
  // The track is playing already, so the queue is left as it is and only the toast answers.
  if (is_current(app, next.track.id)) {
    toast_about(app, "“{}” is already playing", next.track);
    return {};
  }
  toast_about(app, "“{}” plays next", next.track);
  return update_entry(app, queue::PlayNext{next.track});
}

Task handle(App& app, const msg::SkipFromMenu&) {
  app.sheet.reset();
  return update_entry(app, queue::Next{});
}

Task handle(App& app, const msg::AddToQueue& add) {
  app.sheet.reset();
  toast_about(app, "Added “{}” to the queue", add.track);
  return update_entry(app, queue::Append{add.track});
}

Task handle(App& app, const msg::PlaySimilar& play) {
  app.sheet.reset();
  // The toast promises a search, so it needs a session to search with.
  if (signed_in(app)) toast_about(app, "Finding tracks like “{}”…", play.track);
  const auto similar = [&](const ym_api::YmClient& client) {
    return ym_api::load_similar_tracks(client, play.track);
  };
  return ask<msg::SimilarLoaded>(app, similar, play.track);
}

Task handle(App& app, const msg::SimilarLoaded& loaded) {
  const auto& [seed, tracks] = loaded;
  if (!tracks) {
    // A failure that means signing out takes precedence, and the toast about similar tracks is
    // then left out.
    if (auto sign_out = log_load_failure(app, "similar tracks", tracks.error())) return *sign_out;
    show_toast(app, i18n::tr("Couldn't find similar tracks. Try again."));
    return {};
  }
  // An empty answer isn't a failure, and it must not reach `PlayTracks`, so what is playing goes
  // on.
  if (tracks->empty()) {
    toast_about(app, "Yandex has no similar tracks for “{}”", seed);
    return {};
  }
  show_toast(app, i18n::tr_format("Playing {} like “{}”", {i18n::plural_tracks(tracks->size()),
                                                           track_display_title(seed)}));
  return update_entry(app, msg::PlayTracks{*tracks});
}

Task handle(App& app, const msg::Media& media) {
  const auto message = queue_message_for(media.command, app.queue);
  // No message means that the player is already in the state asked for.
  return message ? update_entry(app, *message) : Task{};
}

}  // namespace app
