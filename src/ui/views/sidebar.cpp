/*
 * Builds the left column, with the fixed navigation on top, the user's playlists in the middle and
 * the account at the bottom. Navigation entries and playlists go through one row builder that
 * compares its route with the current one, so the highlight follows navigation however it came
 * about. The playlist part depends on the loading state of the collection and shows a retry, a
 * hint or a lazily built list. Presses send messages, and the view changes when the app state
 * does.
 */
#include "ui/views/sidebar.hpp"

#include <cstddef>
#include <string_view>

#include "ui/vocabulary.hpp"
#include "ui/widgets/brand.hpp"
#include "ui/widgets/cover.hpp"
#include "ui/widgets/divider.hpp"

namespace ui {
namespace {

namespace route = app::route;

// The lazy column relies on this height, which is the cover of 30 and the padding of 5 above and
// below in the playlist row. Change them together.
constexpr float playlist_row_height = 40;

// The full-width button that leads to a route, lit while that is the current one.
Button route_row(const app::App& app, const app::Route& route, Element content) {
  return button(std::move(content))
      .style(list_row_style(theme_palette(app.theme), app.navigation.current == route))
      .width(fill)
      .on_press(msg::Navigate{route});
}

Element nav_item_view(const app::App& app, const app::Route& route, UiIcon icon) {
  const AppPalette& palette = theme_palette(app.theme);
  // The same comparison as for the row's background, so that the icon and the row light up
  // together.
  const Color icon_color = app.navigation.current == route ? palette.accent : palette.text_muted;
  const Element content =
      row({icon_view(icon, icon_color), label(app::route_title(route), medium(14))})
          .spacing(12)
          .align(Align::Center);
  return route_row(app, route, content).padding({9, 10});
}

Element navigation_view(const app::App& app) {
  return column({nav_item_view(app, route::Home{}, UiIcon::House),
                 nav_item_view(app, route::Wave{}, UiIcon::AudioLines),
                 nav_item_view(app, route::Search{}, UiIcon::Search),
                 nav_item_view(app, route::Collection{}, UiIcon::Library),
                 nav_item_view(app, route::Podcasts{}, UiIcon::Podcast)})
      .spacing(2);
}

Element playlist_row_view(const app::App& app, const ym_api::PlaylistSummary& playlist) {
  const Element cover = cover_view(app.covers, cover_of(playlist, small_cover), 30, 6);
  const Element content =
      row({cover, label(playlist.title, regular(14))}).spacing(10).align(Align::Center);
  // The route carries the playlist's id, so only the row of the playlist that is open is lit, not
  // every playlist row.
  return route_row(app, route::Playlist{playlist.id}, content).padding({5, 10});
}

Element playlists_hint(const AppPalette& palette, std::string_view hint) {
  return paragraph(hint, 13, palette.text_muted).padding({0, 10});
}

Element playlists_failure(const AppPalette& palette) {
  const auto hint = tr_format("Couldn't load {}. Try again in a moment.", {tr("your playlists")});
  // Reloads the playlists tab of the library only.
  const Element retry =
      outline_pill_button(palette, tr("Try again"), msg::LoadLibrary{app::LibraryTab::Playlists})
          .padding({6, 14});
  return column({playlists_hint(palette, hint), container(retry).padding(10)});
}

Element playlist_list(const app::App& app) {
  const AppPalette& palette = theme_palette(app.theme);
  const auto& state = app.collection.playlists;
  const ym_api::LibraryPlaylists* library = state.value();
  // The error is checked before the missing value, or a failed load without a value would read as
  // loading for ever. The library pointer must not be used until both checks have passed.
  if (state.error()) return playlists_failure(palette);
  if (!library) return playlists_hint(palette, tr("Loading playlists…"));
  const std::size_t count = library->own.size() + library->liked.size();
  if (count == 0) return playlists_hint(palette, tr("Playlists you make or like show up here."));

  // Joins the two lists under one index, own playlists first. With 3 own and 2 liked, the count is
  // 5, indices 0 to 2 are own, and index 3 gives liked[3 - 3], the first liked one. The library is
  // captured as a pointer into the app state, so the lists must stay in place while rows are
  // built.
  const auto build = [&app, library](std::size_t index) {
    const std::size_t own = library->own.size();
    return playlist_row_view(app, index < own ? library->own[index] : library->liked[index - own]);
  };
  return scrollable(lazy_column(count, playlist_row_height, 1, build))
      .id("sidebar")
      .style(thin_scrollbar_style(palette));
}

Element playlists_section(const app::App& app) {
  const AppPalette& palette = theme_palette(app.theme);
  // The header stays outside the scrollable, so the title and the button for a new playlist remain
  // in view while the list moves.
  const Element header =
      row({section_label(palette, tr("Playlists")).width(fill),
           icon_button(palette, UiIcon::Plus, msg::OpenSheet{app::dialog::NewPlaylist{}})
               .padding(4)})
          .align(Align::Center)
          .padding({0, 2, 0, 10});
  // Takes the height left over by the other parts of the sidebar, which keeps the account at the
  // bottom and gives a long list a bounded area to scroll in.
  return column({header, playlist_list(app)}).spacing(6).height(fill);
}

Element account_section(const app::App& app, const ym_api::AccountSummary& account) {
  const AppPalette& palette = theme_palette(app.theme);
  // Only the longer line, the one about previews, may wrap in the narrow column.
  const Element plan =
      account.has_plus
          ? label(tr("Plus subscription"), regular(12), palette.success)
          : label(tr("No Plus: 30-second previews"), regular(12), palette.text_muted).wrap();
  // Held as the general route type, since it serves both the comparison with the current route and
  // the message that leads there.
  const app::Route settings = route::Settings{};
  const Element identity =
      row({avatar_view(palette, account, 32, 14),
           column({label(account.name, medium(13.5), palette.text), plan}).spacing(1).width(fill),
           toggle_icon_button(palette, UiIcon::Settings, app.navigation.current == settings,
                              msg::Navigate{settings})})
          .spacing(10)
          .align(Align::Center)
          .padding({0, 2, 0, 10});
  return column({horizontal_divider(palette), identity}).spacing(14).width(fill);
}

}  // namespace

Element sidebar_view(const app::App& app, const ym_api::AccountSummary& account) {
  return column({brand_header_view(theme_palette(app.theme)), navigation_view(app),
                 playlists_section(app), account_section(app, account)})
      .spacing(22)
      .padding({18, 12, 12, 12})
      .width(232);
}

}  // namespace ui
