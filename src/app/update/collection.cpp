// Loading the user's collection.

#include "app/update/requests.hpp"
#include "ym_api/loads.hpp"

namespace app {
namespace {

// Failed liked tracks are tried again by a visit to the page, not by a change of tabs.
bool tab_needs_loading(const Collection& collection) {
  switch (collection.tab) {
    case LibraryTab::Albums: return collection.albums.needs_loading();
    case LibraryTab::Artists: return collection.artists.needs_loading();
    case LibraryTab::Playlists: return collection.playlists.needs_loading();
    case LibraryTab::Clips: return collection.clips.needs_loading();
    case LibraryTab::Tracks: break;
  }
  return collection.liked.needs_loading() && !collection.liked.error();
}

}  // namespace

Task load_collection_tab(App& app) {
  if (!tab_needs_loading(app.collection)) return {};
  // Goes through the handler of LoadLibrary, so a change of tab and a message load a list in the
  // same way.
  return update_entry(app, msg::LoadLibrary{app.collection.tab});
}

Task handle(App& app, const msg::CollectionTab& chosen) {
  // Set first, as `load_collection_tab` looks at the stored tab.
  app.collection.tab = chosen.tab;
  return load_collection_tab(app);
}

Task handle(App& app, const msg::LoadLibrary& request) {
  auto& lists = app.collection;
  // Goes by the tab in the request, not the one shown, so playlists can be reloaded after an edit
  // while another tab is open.
  switch (request.tab) {
    case LibraryTab::Albums:
      return load<msg::AlbumsLoaded>(app, lists.albums, ym_api::load_liked_albums);
    case LibraryTab::Artists:
      return load<msg::ArtistsLoaded>(app, lists.artists, ym_api::load_liked_artists);
    case LibraryTab::Playlists:
      return load<msg::PlaylistsLoaded>(app, lists.playlists, ym_api::load_library_playlists);
    case LibraryTab::Clips:
      return load<msg::ClipsLoaded>(app, lists.clips, ym_api::load_liked_clips);
    case LibraryTab::Tracks: break;
  }
  // Tracks take the path of LoadLiked, which first looks whether a load is under way.
  return update_entry(app, msg::LoadLiked{});
}

Task handle(App& app, const msg::LoadLiked&) {
  // A second request while one is on its way would only repeat the work, so the first answer
  // serves both.
  if (app.collection.liked.loading()) return {};
  return load<msg::LikedLoaded>(app, app.collection.liked, ym_api::load_liked_tracks);
}

Task handle(App& app, const msg::LikedLoaded& loaded) {
  return file_answer(app, "liked tracks", app.collection.liked, loaded.result, prepare_liked);
}

Task handle(App& app, const msg::AlbumsLoaded& loaded) {
  return file_answer(app, "liked albums", app.collection.albums, loaded.result);
}

Task handle(App& app, const msg::ArtistsLoaded& loaded) {
  return file_answer(app, "liked artists", app.collection.artists, loaded.result);
}

Task handle(App& app, const msg::PlaylistsLoaded& loaded) {
  return file_refresh(app, "playlists", app.collection.playlists, loaded.result);
}

Task handle(App& app, const msg::ClipsLoaded& loaded) {
  return file_answer(app, "liked clips", app.collection.clips, loaded.result);
}

// The ids have no LoadState of their own. The ticket, held for this request and cleared by the
// answer, tells that they are loading.
Task handle(App& app, const msg::LoadLikedIds&) {
  return ask_anew<msg::LikedIdsLoaded>(app, app.liked_ids_ticket, ym_api::load_liked_ids);
}

Task handle(App& app, const msg::LikedIdsLoaded& loaded) {
  // Cleared after success and failure alike, or the ids would seem to be loading for good.
  app.liked_ids_ticket.reset();
  if (!loaded.result) {
    // A failure leaves the ids that were loaded earlier in place.
    return log_load_failure(app, "liked ids", loaded.result.error()).value_or(Task{});
  }
  app.liked_ids = *loaded.result;
  return {};
}

}  // namespace app
