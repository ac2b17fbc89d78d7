/*
 * Shows the genres as a grid of tiles, and a single genre as a page with its radio, sub-genres and
 * playlists. Both views read the same loaded list and describe its loading in the same words. A
 * route names a genre by its index in `all`, so the index has meaning only for that list and is
 * checked before the page uses it. The playlists have a load state of their own, found by the same
 * index.
 */
#include "ui/views/genres.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "ui/vocabulary.hpp"
#include "ui/widgets/cards.hpp"

namespace ui {
namespace {

using ym_api::GenreSummary;

constexpr Size tile_size{168, 72};

Awaited awaited_genres() {
  return {tr("genres"), tr("Loading genres…"), msg::LoadGenres{}};
}

Element genre_tile_view(const AppPalette& palette, std::size_t index, const GenreSummary& genre) {
  // Empty when the genre's colour gives no tile colour; the tile then takes the raised surface and
  // the title the theme's text colour.
  const auto color = tile_color(genre.color);
  // White could not be read on the light theme's plain tile.
  const Element title =
      label(genre.title, semibold(14, 1.2f), color ? white : palette.text).wrap(3);
  return button(container(title).size(fill).padding({0, 16}).align_y(Align::Center))
      .style(colour_tile_style(color.value_or(palette.surface_raised)))
      .on_press(msg::Navigate{app::route::Genre{index}});
}

Element genre_tiles(const AppPalette& palette, const app::Genres& genres) {
  return lazy_grid(genres.top_level.size(), tile_size, 12, 12, [&](std::size_t place) {
    // `top_level` holds indices into `all`, not genres. If it is {0, 7}, the second tile shows and
    // opens genre 7, so `place` must not go into the route.
    const std::size_t index = genres.top_level[place];
    return genre_tile_view(palette, index, genres.all[index]);
  });
}

Element sub_genre_chips(const AppPalette& palette, const app::Genres& genres,
                        const GenreSummary& genre) {
  Elements chips;
  for (const GenreSummary& sub_genre : genre.sub_genres) {
    // The route needs an index but a sub-genre is looked up by its id, hence the search. One that
    // is not in `all` has no page to open and gets no chip.
    const auto found = std::ranges::find(genres.all, sub_genre.id, &GenreSummary::id);
    if (found == genres.all.end()) continue;
    // The distance from the start is the index: a match in the fifth place gives 4.
    const app::route::Genre route{static_cast<std::size_t>(found - genres.all.begin())};
    chips.push_back(button(label(sub_genre.title, medium(13)))
                        .style(secondary_button(palette))
                        .padding({7, 13})
                        .on_press(msg::Navigate{route}));
  }
  return chips.empty() ? Element() : wrapping_row(std::move(chips), 6, 6);
}

Element genre_playlists(const PageContext& page, app::route::Genre route) {
  const auto& state = app::entry_of(page.app.genre_pages, route.index);
  // The message that asks for the playlists is a visit to the route already open.
  const Awaited awaited{tr("the playlists"), tr("Loading playlists…"), msg::Navigate{route}};
  return when_loaded(page, state, awaited, [&](const app::PlaylistList& playlists) {
    return playlists.empty() ? note_text_view(page.palette, tr("No playlists in this genre yet."))
                             : card_section(page, tr("Playlists"), playlists.items());
  });
}

}  // namespace

Element genres_view(const PageContext& page) {
  const auto tiles = [&](const app::Genres& genres) { return genre_tiles(page.palette, genres); };
  return section(page, tr("Genres"),
                 when_loaded(page, page.app.browse.genres, awaited_genres(), tiles));
}

Element genre_view(const PageContext& page, app::route::Genre route) {
  const AppPalette& palette = page.palette;
  const auto& state = page.app.browse.genres;
  // Loading and failure are dealt with first, so the note further down is not shown for them.
  if (state.loading() || state.error()) {
    return load_state_view(page, state.error(), awaited_genres());
  }
  const app::Genres* genres = state.value();
  // Has to come before the list is indexed. It catches both a missing list and a stale route: with
  // 40 genres, index 40 is refused.
  if (!genres || route.index >= genres->all.size()) {
    return note_text_view(palette, tr("This genre isn't available any more."));
  }
  const GenreSummary& genre = genres->all[route.index];
  const Element radio =
      icon_label_button(UiIcon::AudioLines, tr("Play radio"), primary_button(palette),
                        msg::PlayWave{"genre:" + genre.id});
  return column({side_by_side(page, page_title(palette, genre.title).wrap(2), radio, 12,
                              Align::Center),
                 sub_genre_chips(palette, *genres, genre), genre_playlists(page, route)})
      .spacing(24);
}

}  // namespace ui
