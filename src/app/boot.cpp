// The state at the start, and the window's title.

#include <algorithm>
#include <utility>

#include "app/program.hpp"
#include "app/store.hpp"
#include "app/update/arms.hpp"

namespace app {

std::pair<App, Task> app_boot() {
  App app;
  app.covers = cover_cache_dir();
  app.media = player::start_media_controls();
  app.settings = load_settings();
  // Clamped before it is copied to the queue, so that the settings and the player start from the
  // same volume within 0 to 1.
  app.settings.volume = std::clamp(app.settings.volume, 0.0f, 1.0f);
  app.queue.volume = app.settings.volume;
  apply_language(app.settings.language);
  apply_theme(app);
  // Needs the finished state, so it comes after the settings and before `app` is moved out.
  auto restore = restore_task(app);
  return {std::move(app), std::move(restore)};
}

std::string app_title(const App& app) {
  const auto& route = app.navigation.current;
  // While signed out the route does not matter, and the title is the bare name.
  if (!signed_in(app) || std::holds_alternative<route::Home>(route)) return "Tulvo";
  return std::string(route_title(route)) + " · Tulvo";
}

}  // namespace app
