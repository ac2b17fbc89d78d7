// Loading the home feed, the recently played tracks, the genres and the podcasts.

#include "app/update/requests.hpp"
#include "ym_api/loads.hpp"

namespace app {

Task load_genre_page(App& app, std::size_t index) {
  const auto* genres = app.browse.genres.value();
  // Checked before the map is touched, since `[]` below would add an entry for an index that has
  // no genre. With 20 genres, 19 is the last one accepted.
  if (!genres || index >= genres->all.size()) return {};
  auto& page = app.genre_pages[index];
  if (!page.needs_loading()) return {};
  const auto playlists = [&](const ym_api::YmClient& client) {
    return ym_api::load_genre_playlists(client, genres->all[index]);
  };
  // The index goes along with the request and comes back in GenreLoaded, whose handler uses it to
  // find the page again.
  return load<msg::GenreLoaded>(app, page, playlists, index);
}

Task handle(App& app, const msg::LoadHome&) {
  return load<msg::HomeLoaded>(app, app.browse.home, ym_api::load_home);
}

Task handle(App& app, const msg::HomeLoaded& loaded) {
  return file_answer(app, "home", app.browse.home, loaded.result, prepare_home);
}

Task handle(App& app, const msg::LoadRecent&) {
  return load<msg::RecentLoaded>(app, app.browse.recent, ym_api::load_recently_played);
}

Task handle(App& app, const msg::RecentLoaded& loaded) {
  return file_refresh(app, "recently played", app.browse.recent, loaded.result);
}

Task handle(App& app, const msg::LoadGenres&) {
  return load<msg::GenresLoaded>(app, app.browse.genres, ym_api::load_genres);
}

Task handle(App& app, const msg::GenresLoaded& loaded) {
  // Filed first, because `load_genre_page` reads the genres from the state.
  auto task = file_answer(app, "genres", app.browse.genres, loaded.result, flatten_genres);
  // A genre page opened before the list came got nothing from `load_genre_page`, so the one on the
  // screen is asked for again here.
  const auto* shown = std::get_if<route::Genre>(&app.navigation.current);
  return Task::batch({std::move(task), shown ? load_genre_page(app, shown->index) : Task{}});
}

Task handle(App& app, const msg::GenreLoaded& loaded) {
  // `[]` makes an empty page when the map has been reset since the request.
  return file_answer(app, "genre playlists", app.genre_pages[loaded.index], loaded.result);
}

Task handle(App& app, const msg::LoadPodcasts&) {
  return load<msg::PodcastsLoaded>(app, app.browse.podcasts, ym_api::load_podcasts);
}

Task handle(App& app, const msg::PodcastsLoaded& loaded) {
  return file_answer(app, "podcasts", app.browse.podcasts, loaded.result);
}

}  // namespace app
