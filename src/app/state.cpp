/*
 * Answers questions about the state without changing it, except for `apply_theme`, which derives
 * the theme from the settings and the desktop.
 */
#include "app/state.hpp"

namespace app {

const phase::SignedIn* signed_in(const App& app) {
  return std::get_if<phase::SignedIn>(&app.session);
}

bool is_liked(const App& app, const std::string& track_id) {
  const auto* liked = app.collection.liked.value();
  return liked && liked->ids.contains(track_id);
}

bool is_current(const App& app, const std::string& track_id) {
  const auto* current = current_entry(app.queue);
  return current && current->id == track_id;
}

const LyricsEntry& current_lyrics(const App& app) {
  // Static, because the returned reference must outlive the call.
  static const LyricsEntry not_loaded;
  const auto* current = current_entry(app.queue);
  return current ? entry_of(app.lyrics, current->id) : not_loaded;
}

void apply_theme(App& app) {
  // Only the System choice looks at the desktop, and a scheme other than Light then gives the dark
  // theme.
  const bool light = app.settings.appearance == Appearance::System
                         ? app.desktop_scheme == desktop::SchemeMode::Light
                         : app.settings.appearance == Appearance::Light;
  app.theme = light ? style::Theme::Light : style::Theme::Dark;
}

}  // namespace app
