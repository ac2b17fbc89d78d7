// Edits of the user's own playlists.

#include <algorithm>
#include <utility>

#include "app/update/edit.hpp"
#include "base/text.hpp"
#include "i18n/translate.hpp"

namespace app {
namespace {

using ym_api::PlaylistKey;

// Edits playlists, each handler needing a session. Removing and moving tracks change the rows of
// the cached page at once through `change_rows`; the other edits, save for deleting, leave the
// lists to the reload. The dialogs for a new playlist and for a new name are taken out of
// `app.sheet` by `take_named_dialog`, which also checks them. Each edit then goes to `edit_task`
// with its toasts and the targets to reload. Deleting also drops the cached page and leaves its
// route.
std::string playlist_title(const App& app, PlaylistKey key) {
  if (const auto* library = app.collection.playlists.value()) {
    // The user's own playlists come first. A key in neither list, or a library not loaded yet,
    // gives the general words below, so that the toast still reads well.
    for (const auto* playlists : {&library->own, &library->liked}) {
      const auto found = std::ranges::find(*playlists, key, &ym_api::PlaylistSummary::id);
      if (found != playlists->end()) return found->title;
    }
  }
  return std::string(i18n::tr("the playlist"));
}

std::vector<RefreshTarget> page_and_library(PlaylistKey key) {
  // The library lists the playlist too, so reloading only the page could leave the two telling
  // different things.
  return {refresh::Playlist{key}, refresh::Playlists{}};
}

// Shows the change at once, so that the row numbers of the next edit are those that the service
// will have by then. A page that is on its way would put the old rows back.
template <class Change>
void change_rows(App& app, PlaylistKey key, std::size_t index, std::string_view track_id,
                 Change change) {
  auto& page = app.page_cache[route::Playlist{key}];
  // `std::get_if` gives null for a null pointer, so a page that isn't loaded and one of another
  // kind are both covered by the check below.
  auto* playlist = std::get_if<ym_api::page::Playlist>(page.value());
  // The row must still hold the track that the user meant. If the list has changed since, the rows
  // stay as they are and the reload brings the new state; the edit is sent all the same.
  if (!playlist || index >= playlist->tracks.size() || playlist->tracks[index].id != track_id)
    return;
  // Take A, B, C, D: after B is removed at index 1, C is at index 1, both here and at the service
  // once it has done the first edit. A second quick removal therefore names the right row.
  playlist->tracks = change(playlist->tracks);
  if (page.loading()) page.outdate();
}

// Closes the dialog. Gives it, with its name trimmed, if it is of this kind and a name is left.
template <class Dialog>
std::optional<Dialog> take_named_dialog(App& app) {
  // Taken out before the checks, so the dialog closes even if it is of another kind or its name is
  // refused.
  auto sheet = std::exchange(app.sheet, std::nullopt);
  auto* dialog = sheet ? std::get_if<Dialog>(&*sheet) : nullptr;
  if (!dialog) return std::nullopt;
  dialog->name = std::string(base::trim(dialog->name));
  // A name of spaces alone is empty once trimmed, and no edit is sent for it.
  if (dialog->name.empty()) return std::nullopt;
  return std::move(*dialog);
}

}  // namespace

Task handle(App& app, const msg::AddToPlaylist& add) {
  const auto* session = signed_in(app);
  if (!session) return {};
  app.sheet.reset();
  return edit_task(app, ym_api::add_to_playlist(session->client, add.key, add.track),
                   {.done = "Added to “{}”",
                    .failed = "Couldn't add to “{}”. Try again.",
                    .name = playlist_title(app, add.key),
                    .refresh = page_and_library(add.key)});
}

Task handle(App& app, const msg::CreatePlaylist&) {
  const auto* session = signed_in(app);
  // Checked before the dialog is taken, so without a session it stays open with what was typed.
  if (!session) return {};
  const auto dialog = take_named_dialog<dialog::NewPlaylist>(app);
  if (!dialog) return {};
  return edit_task(app, ym_api::create_playlist(session->client, dialog->name, dialog->add),
                   {.done = dialog->add ? "Created “{}” with the track" : "Created “{}”",
                    .failed = "Couldn't create the playlist. Try again.",
                    .name = dialog->name,
                    .refresh = {refresh::Playlists{}}});
}

Task handle(App& app, const msg::RenamePlaylist&) {
  const auto* session = signed_in(app);
  if (!session) return {};
  const auto dialog = take_named_dialog<dialog::Rename>(app);
  if (!dialog) return {};
  return edit_task(app, ym_api::rename_playlist(session->client, dialog->id, dialog->name),
                   {.done = "Renamed to “{}”",
                    .failed = "Couldn't rename the playlist. Try again.",
                    .name = dialog->name,
                    .refresh = page_and_library(dialog->id)});
}

Task handle(App& app, const msg::SetPlaylistPublic& set) {
  const auto* session = signed_in(app);
  if (!session) return {};
  return edit_task(app, ym_api::set_playlist_visibility(session->client, set.key, set.is_public),
                   {.done = set.is_public ? "Anyone with the link can now see this playlist"
                                          : "Only you can see this playlist now",
                    .failed = "Couldn't change who can see it. Try again.",
                    .refresh = page_and_library(set.key)});
}

// The page goes at once, and is not loaded again: with nowhere to go back to it stays current,
// without an entry.
Task handle(App& app, const msg::DeletePlaylist& doomed) {
  const auto* session = signed_in(app);
  if (!session) return {};
  app.sheet.reset();
  auto edit = edit_task(app, ym_api::delete_playlist(session->client, doomed.key),
                        {.done = "Deleted “{}”",
                         .failed = "Couldn't delete “{}”. Try again.",
                         .name = playlist_title(app, doomed.key),
                         .refresh = {refresh::Playlists{}}});
  const Route page = route::Playlist{doomed.key};
  app.page_cache.erase(page);
  // Deleted from elsewhere, such as the library, the current route has nothing to do with it and
  // stays.
  if (app.navigation.current != page || app.navigation.back.empty()) return edit;
  step_back(app.navigation);
  // The route stepped back to may need loading in its turn, as it does after `Back`.
  return Task::batch({std::move(edit), load_route(app)});
}

Task handle(App& app, const msg::RemoveFromPlaylist& remove) {
  const auto* session = signed_in(app);
  if (!session) return {};
  app.sheet.reset();
  const auto& [key, index, track_id] = remove;
  change_rows(app, key, index, track_id, [&](const ym_api::TrackList& tracks) {
    auto left = tracks.items();
    // Within the list: `change_rows` calls this only after it has checked the index against the
    // size.
    left.erase(left.begin() + remove.index);
    return left;
  });
  // The row and the id go together, since a playlist can hold the same track more than once.
  return edit_task(app, ym_api::remove_playlist_track(session->client, key, index, track_id),
                   {.done = "Removed from the playlist",
                    .failed = "Couldn't remove the track. Try again.",
                    .refresh = page_and_library(key)});
}

Task handle(App& app, const msg::MovePlaylistTrack& move) {
  const auto* session = signed_in(app);
  if (!session) return {};
  app.sheet.reset();
  const auto& [key, track, from, to] = move;
  // The check is made on the row the track leaves, where it still stands before the move.
  change_rows(app, key, from, track.id, [&](const ym_api::TrackList& tracks) {
    return reorder_tracks(tracks, move.from, move.to);
  });
  return edit_task(app, ym_api::move_playlist_track(session->client, key, track, from, to),
                   {.done = "Moved",
                    .failed = "Couldn't move the track. Try again.",
                    .refresh = {refresh::Playlist{key}}});
}

}  // namespace app
