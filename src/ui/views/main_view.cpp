/*
 * Turns the state into the whole window. The session's phase selects the screen, and only the
 * signed-in phase leads to the pages. There, either the full player or the browsing layout fills
 * the window, with the toast, dialog and menu stacked over it. The state is only read here;
 * changes are asked for through messages.
 */
#include "ui/views/main_view.hpp"

#include <string_view>

#include "base/debug_text.hpp"
#include "base/match.hpp"
#include "ui/screens/search.hpp"
#include "ui/screens/sign_in.hpp"
#include "ui/screens/status.hpp"
#include "ui/views/context_menu.hpp"
#include "ui/views/dialogs.hpp"
#include "ui/views/now_playing.hpp"
#include "ui/views/page.hpp"
#include "ui/views/player_bar.hpp"
#include "ui/views/side_panel.hpp"
#include "ui/views/sidebar.hpp"
#include "ui/vocabulary.hpp"
#include "ui/widgets/divider.hpp"

namespace ui {
namespace {

namespace phase = app::phase;

constexpr float search_field_inset = 72;

Element page_body(const app::App& app) {
  const AppPalette& palette = theme_palette(app.theme);
  // The id stays the same for all pages, so `showing` carries the current route to tell one page's
  // content from another's.
  const Element page = scrollable(pages_view(app))
                           .id("page")
                           .showing(base::debug_text(app.navigation.current))
                           .style(page_scrollbar_style(palette));
  // Laid over the page instead of above it in a column, so the page does not move when suggestions
  // appear.
  Element suggestions;
  if (app::suggestions_shown(app.search)) {
    suggestions = container(suggestions_view(palette, app.search.suggestions))
                      .padding({0, 28, 0, search_field_inset});
  }
  return stack({page, suggestions});
}

Element browsing_view(const app::App& app, const ym_api::AccountSummary& account) {
  const AppPalette& palette = theme_palette(app.theme);
  const Element search_bar =
      search_bar_view(palette, !app.navigation.back.empty(), app.search.input);
  return column({
      row({
          sidebar_view(app, account),
          vertical_divider(palette),
          column({search_bar, page_body(app)}),
          now_playing_panel(app),
      }),
      horizontal_divider(palette),
      player_bar_view(app),
  });
}

Element toast_view(const AppPalette& palette, std::string_view message) {
  const Element bubble = container(label(message, medium(14), palette.background).wrap(2))
                             .style(toast_style(palette))
                             .padding({10, 18})
                             .max_width(720);
  // Fills the window so that the bubble can be aligned to its bottom edge; the padding then lifts
  // it 16 clear of the player bar.
  return container(bubble)
      .size(fill)
      .align_x(Align::Center)
      .align_y(Align::End)
      .padding({0, 0, player_bar_height + 16, 0});
}

Element signed_in_view(const app::App& app, const ym_api::AccountSummary& account) {
  const AppPalette& palette = theme_palette(app.theme);
  return stack({
      app.now_playing ? now_playing_view(app) : browsing_view(app, account),
      app.toast ? toast_view(palette, app.toast->text) : Element(),
      app.sheet ? playlist_dialogs_view(palette, *app.sheet) : Element(),
      app.menu ? context_menu_view(app, *app.menu) : Element(),
  });
}

}  // namespace

Element app_view(const app::App& app) {
  const AppPalette& palette = theme_palette(app.theme);
  // Every phase needs a handler. `phase.account` is passed on by reference, from the session
  // inside `app`.
  const Element screen = base::match(
      app.session,
      [&](phase::Checking) { return status_screen_view(palette, tr("Checking your sign-in…")); },
      [&](const phase::SignIn& phase) { return sign_in_view(palette, phase.screen); },
      [&](phase::SigningIn) { return status_screen_view(palette, tr("Signing in…")); },
      [&](phase::Offline) { return offline_view(palette); },
      [&](const phase::SignedIn& phase) { return signed_in_view(app, phase.account); });
  return container(screen).style(app_background_style(palette)).size(fill);
}

}  // namespace ui
