/*
 * Picks the page for the current route and puts the page margins around it. The page is built
 * inside a responsive callback, so the width it can use is known first and reaches the page
 * through its PageContext, together with the app state and the palette. Only a genre page receives
 * its route value; the other builders get the context alone.
 */
#include "ui/views/page.hpp"

#include "base/match.hpp"
#include "ui/screens/detail.hpp"
#include "ui/screens/search_results.hpp"
#include "ui/views/collection.hpp"
#include "ui/views/genres.hpp"
#include "ui/views/home.hpp"
#include "ui/views/podcasts.hpp"
#include "ui/views/settings.hpp"
#include "ui/views/wave.hpp"
#include "ui/vocabulary.hpp"

namespace ui {
namespace {

namespace route = app::route;

Element route_content(const PageContext& page) {
  return base::match(
      page.app.navigation.current,  //
      [&](route::Home) { return home_view(page); },
      [&](route::Wave) { return wave_settings_view(page); },
      [&](route::Search) { return search_results_view(page); },
      [&](route::Collection) { return collection_view(page); },
      [&](route::Podcasts) { return podcasts_view(page); },
      [&](route::Settings) { return settings_view(page); },
      [&](route::Album) { return detail_view(page); },
      [&](route::Artist) { return detail_view(page); },
      [&](route::Playlist) { return detail_view(page); },
      [&](route::Chart) { return chart_view(page); },
      [&](route::Genre genre) { return genre_view(page, genre); });
}

}  // namespace

Element pages_view(const app::App& app) {
  const auto content = [&app](Size room) {
    return route_content({app, theme_palette(app.theme), room.width});
  };
  // The height follows the content instead of filling the room, since the result goes into a
  // scrollable.
  return responsive(content).height(shrink).padding({6, 28, 40, 28});
}

}  // namespace ui
