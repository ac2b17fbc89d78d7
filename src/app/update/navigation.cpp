// Moving between routes, loading what each needs, and the cache of album, artist and playlist
// pages.

#include "app/update/requests.hpp"
#include "base/match.hpp"
#include "i18n/translate.hpp"
#include "ym_api/loads.hpp"
#include "ym_api/session.hpp"

namespace app {
namespace {

// Keeps the current route and the loads it needs in step. `Navigate` and `Back` change
// `app.navigation` first, and `load_route` then picks the `load_for` overload of the route that is
// now current. Album, artist and playlist pages go through `load_page` into `page_cache`, under
// their route, and a page that needs no loading costs no request. Their answers return as
// `PageLoaded` with the same route. Playing a route that isn't loaded leaves a note in
// `pending_play`, which that answer picks up.
template <class Load, class Id>
Task load_page(App& app, const Route& route, Load operation, Id id) {
  auto& page = app.page_cache[route];
  if (!page.needs_loading()) return {};
  return load<msg::PageLoaded>(
      app, page, [&](const ym_api::YmClient& client) { return operation(client, id); }, route);
}

Task need_home(App& app) {
  return load_if_needed(app, app.browse.home, msg::LoadHome{});
}

Task need_genres(App& app) {
  return load_if_needed(app, app.browse.genres, msg::LoadGenres{});
}

Task load_for(App& app, route::Home) {
  return Task::batch({need_home(app),
                      app.browse.recent.loading() ? Task{} : update_entry(app, msg::LoadRecent{}),
                      need_genres(app), update_entry(app, msg::LoadWave{})});
}

Task load_for(App& app, route::Wave) {
  return update_entry(app, msg::LoadWave{});
}

Task load_for(App& app, route::Search) {
  return need_genres(app);
}

Task load_for(App& app, route::Collection) {
  return Task::batch({load_collection_tab(app),
                      app.collection.liked.error() ? update_entry(app, msg::LoadLiked{}) : Task{}});
}

Task load_for(App& app, route::Podcasts) {
  return Task::batch(
      {load_if_needed(app, app.browse.podcasts, msg::LoadPodcasts{}),
       load_if_needed(app, app.collection.albums, msg::LoadLibrary{LibraryTab::Albums})});
}

Task load_for(App& app, route::Settings) {
  return ask<msg::AccountRefreshed>(app, ym_api::refresh_account);
}

Task load_for(App& app, route::Chart) {
  // The chart has no load of its own; it relies on that of the home page.
  return need_home(app);
}

// The way back can lead to a genre after a change of language has dropped the list of genres.
Task load_for(App& app, route::Genre genre) {
  return Task::batch({need_genres(app), load_genre_page(app, genre.index)});
}

// Takes the routes without an overload of their own: an exact match is preferred to the conversion
// to `Route`, so albums, artists and playlists end up here.
Task load_for(App& app, const Route& detail) {
  return load_detail_task(app, detail);
}

}  // namespace

Task load_detail_task(App& app, const Route& route) {
  return base::match(
      route,
      [&](route::Album album) { return load_page(app, route, ym_api::load_album_page, album.id); },
      [&](route::Artist artist) {
        return load_page(app, route, ym_api::load_artist_page, artist.id);
      },
      [&](route::Playlist list) {
        return load_page(app, route, ym_api::load_playlist_page, list.key);
      },
      [](auto) { return Task{}; });
}

Task load_route(App& app) {
  return std::visit([&](auto route) { return load_for(app, route); }, app.navigation.current);
}

Task handle(App& app, const msg::Navigate& to) {
  app.sheet.reset();
  app.menu.reset();
  app.now_playing = false;
  app.search.suggestions_open = false;
  // Must come before `load_route`, which reads the current route.
  navigate(app.navigation, to.route);
  const bool searching = std::holds_alternative<route::Search>(to.route);
  return Task::batch({searching ? focus_search_task() : Task{}, load_route(app)});
}

Task handle(App& app, const msg::Back&) {
  // Now Playing lies over the route, so the first step back only closes it and the route stays.
  if (std::exchange(app.now_playing, false)) return {};
  step_back(app.navigation);
  return load_route(app);
}

Task handle(App& app, const msg::PlayRoute& play) {
  // Started first, so that the entry read below already shows whether a load is under way.
  auto task = load_detail_task(app, play.route);
  const auto& entry = entry_of(app.page_cache, play.route);
  // One note is kept, so playing another route that is still loading replaces the one before.
  if (entry.loading()) app.pending_play = play;
  // Loading counts even when an old value is there: playback waits for the fresh tracks.
  if (entry.loading() || !entry.value()) return task;

  const auto& tracks = page_tracks(*entry.value());
  if (tracks.empty()) {
    show_toast(app, i18n::tr("There's nothing to play here."));
    return {};
  }
  return update_entry(app, msg::PlayTracks{tracks, 0, play.shuffle});
}

Task handle(App& app, const msg::PageLoaded& loaded) {
  auto& entry = app.page_cache[loaded.route];
  auto task = file_answer(app, "page", entry, loaded.result);
  // Another page's answer leaves the note in place.
  if (!app.pending_play || app.pending_play->route != loaded.route) return task;

  // Cleared before the play is sent again, so that a later answer for this page doesn't start it a
  // second time.
  const auto play = *std::exchange(app.pending_play, std::nullopt);
  // Back to `PlayRoute`, which now finds the page loaded and plays it, or says that it is empty.
  if (loaded.result) return update_entry(app, play);
  if (entry.error()) show_toast(app, i18n::tr("Couldn't load the tracks. Try again."));
  return task;
}

}  // namespace app
