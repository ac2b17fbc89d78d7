// Liking and disliking, and opening a clip.

#include <utility>
#include <vector>

#include "app/update/edit.hpp"
#include "base/log.hpp"
#include "desktop/url_opener.hpp"
#include "i18n/translate.hpp"
#include "service/deployment.hpp"
#include "toolkit/perform.hpp"
#include "ym_api/labels.hpp"

namespace app {
namespace {

// Handles likes and dislikes by changing the local state first and then passing the request to
// `edit_task`, with the toasts and the lists to reload. Without a session a like does nothing.
// Tracks and clips are changed in their loaded lists, so a reload is needed only if one was due or
// under way. Albums, artists and playlists change only in the sets of ids, and their lists are
// reloaded each time. Opening a clip is apart from this: it starts the browser and reports only a
// failure.
constexpr auto like_failed = "Couldn't change the like. Try again.";

// Sets the state instead of flipping it, so the same like sent twice leaves the set as it was
// after the first.
template <class Id>
void set_member(std::unordered_set<Id>& ids, const Id& id, bool member) {
  if (member) {
    ids.insert(id);
  } else {
    ids.erase(id);
  }
}

// In place, so that a reload on its way is still seen and overtaken.
void apply_clip_like(LoadState<ClipList>& liked, const ym_api::ClipSummary& clip, bool like) {
  auto* shown = liked.value();
  // With no list loaded there is nothing to change; the list will come from the service.
  if (!shown) return;
  auto clips = shown->items();
  // Removed first even for a like, so that the clip can't appear twice and a repeated like moves
  // it to the front: liking B in A, B, C gives B, A, C, and unliking it gives A, C.
  std::erase_if(clips, [&](const auto& other) { return other.id == clip.id; });
  if (like) clips.insert(clips.begin(), clip);
  *shown = ClipList(std::move(clips));
}

// What to reload after an edit of this list and of the liked ids, which as a rule is nothing. But
// an answer that is on its way may date from before the edit, so it is dropped and asked for again.
template <class T>
std::vector<RefreshTarget> overtake_loads(App& app, LoadState<T>& list, RefreshTarget target) {
  std::vector<RefreshTarget> targets;
  // A list that is loaded and up to date gives no target, as the change is in it already. One
  // under way is marked outdated and asked for again once the edits are done.
  if (list.loading() || list.needs_loading()) {
    list.outdate();
    targets.push_back(target);
  }
  // Letting go of the ticket makes it expire, and `update_dispatch` then ignores the answer. The
  // old value tells whether a load was under way, and only then are the ids asked for again.
  if (std::exchange(app.liked_ids_ticket, nullptr)) targets.push_back(refresh::LikedIds{});
  return targets;
}

// As above, for an edit after which the list and the ids are always reloaded.
std::vector<RefreshTarget> list_and_ids(App& app, RefreshTarget list) {
  // No look at the old ticket is needed here, since the ids are reloaded either way.
  app.liked_ids_ticket.reset();
  return {list, refresh::LikedIds{}};
}

}  // namespace

Task handle(App& app, const msg::LikeTrack& message) {
  const auto* session = signed_in(app);
  if (!session) return {};
  const auto& [track, like] = message;
  // Must come before the edit is put together below: the list is changed while its loading state
  // still stands, which `overtake_loads` then reads.
  apply_track_like(app.collection.liked, track, like);
  // A liked track can't stay disliked. Taking a like away leaves the dislikes alone.
  if (like) app.liked_ids.disliked_tracks.erase(track.id);
  return edit_task(app, ym_api::like_track(session->client, track_key(track), like),
                   {.done = like ? "Added to Liked tracks" : "Removed from Liked tracks",
                    .failed = like_failed,
                    .refresh = overtake_loads(app, app.collection.liked, refresh::Liked{})});
}

Task handle(App& app, const msg::DislikeTrack& message) {
  const auto* session = signed_in(app);
  if (!session) return {};
  const auto& [track, dislike] = message;
  set_member(app.liked_ids.disliked_tracks, track.id, dislike);
  // The other half of the rule in `LikeTrack`: a dislike takes the like away. Taking the dislike
  // back doesn't restore it.
  if (dislike) apply_track_like(app.collection.liked, track, false);
  // Asked before `Next` runs, which changes what is current. Disliking a track that isn't playing
  // leaves the playback alone.
  const bool skip = dislike && is_current(app, track.id);
  return Task::batch(
      {skip ? update_entry(app, player::msg::Next{}) : Task{},
       edit_task(app, ym_api::dislike_track(session->client, track_key(track), dislike),
                 {.done = dislike ? "You won't be recommended this track"
                                  : "Recommendations for this track restored",
                  .failed = "Couldn't change that. Try again.",
                  .refresh = overtake_loads(app, app.collection.liked, refresh::Liked{})})});
}

Task handle(App& app, const msg::LikeAlbum& message) {
  const auto* session = signed_in(app);
  if (!session) return {};
  const auto [id, like] = message;
  // The message holds an id and no summary, so there is no row to put into the list of albums.
  // That is why `list_and_ids` reloads it.
  set_member(app.liked_ids.albums, id, like);
  return edit_task(
      app, ym_api::like_album(session->client, id, like),
      {.done = like ? "Album added to your collection" : "Album removed from your collection",
       .failed = like_failed,
       .refresh = list_and_ids(app, refresh::List::Albums)});
}

Task handle(App& app, const msg::LikeArtist& message) {
  const auto* session = signed_in(app);
  if (!session) return {};
  const auto [id, like] = message;
  set_member(app.liked_ids.artists, id, like);
  return edit_task(
      app, ym_api::like_artist(session->client, id, like),
      {.done = like ? "Artist added to your collection" : "Artist removed from your collection",
       .failed = like_failed,
       .refresh = list_and_ids(app, refresh::List::Artists)});
}

Task handle(App& app, const msg::LikePlaylist& message) {
  const auto* session = signed_in(app);
  if (!session) return {};
  const auto [key, like] = message;
  // Playlists are known by a key instead of a plain id, and their lists have a refresh target of
  // their own.
  set_member(app.liked_ids.playlists, key, like);
  return edit_task(
      app, ym_api::like_playlist(session->client, key, like),
      {.done = like ? "Playlist added to your collection" : "Playlist removed from your collection",
       .failed = like_failed,
       .refresh = list_and_ids(app, refresh::Playlists{})});
}

Task handle(App& app, const msg::LikeClip& message) {
  const auto* session = signed_in(app);
  if (!session) return {};
  const auto& [clip, like] = message;
  set_member(app.liked_ids.clips, clip.id, like);
  // Unlike the album and artist messages, this one brings the whole clip, so the list can show it
  // without a reload.
  apply_clip_like(app.collection.clips, clip, like);
  return edit_task(
      app, ym_api::like_clip(session->client, clip.id, like),
      {.done = like ? "Clip added to your collection" : "Clip removed from your collection",
       .failed = like_failed,
       .refresh = overtake_loads(app, app.collection.clips, refresh::List::Clips)});
}

// The GUI thread waits only for the launcher to start. Whether it found a browser comes later.
Task handle(App& app, const msg::OpenClip& open) {
  const auto url = fmt::format("{}/video?ids={}", service::deployment().site_url, open.clip.id);
  auto launch = desktop::open_url(url);
  // The launcher didn't start, so there is nothing to wait for and the failure is handled at once.
  if (!launch) return handle(app, msg::ClipNotOpened{std::move(launch.error())});
  // Shown before the outcome is known. If the launch then fails, the toast of `ClipNotOpened`
  // takes its place.
  show_toast(app, i18n::tr_format("Opening “{}” in your browser", {open.clip.title}));
  return toolkit::perform<Message>(std::move(*launch),
                                   [](base::Result<void> opened) -> std::optional<Message> {
                                     // No message on success: the toast has already said what is
                                     // happening.
                                     if (opened) return std::nullopt;
                                     return msg::ClipNotOpened{std::move(opened.error())};
                                   });
}

// Both failures meet here, that of starting the launcher and that which it reports later. The
// cause goes to the log, and the toast stays general.
Task handle(App& app, const msg::ClipNotOpened& failed) {
  base::log("open clip: {}", failed.error);
  show_toast(app, i18n::tr("Couldn't open your browser."));
  return {};
}

}  // namespace app
