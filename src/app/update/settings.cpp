// Applying the user's settings and keeping them saved.

#include <chrono>

#include "app/store.hpp"
#include "app/update/requests.hpp"
#include "base/log.hpp"
#include "i18n/translate.hpp"
#include "ym_api/session.hpp"

namespace app {
namespace {

// How long the volume must be left alone before it is saved.
constexpr std::chrono::milliseconds volume_rest(800);

}  // namespace

Task handle(App& app, const msg::SetQuality& set) {
  app.settings.quality = set.quality;
  app.queue.prefetch.reset();  // it holds the next track in the old quality
  show_toast(app, i18n::tr_format("Streaming quality: {}. Applies from the next track.",
                                  {quality_label(set.quality)}));
  return update_entry(app, msg::SaveSettings{});
}

Task handle(App& app, const msg::SetAppearance& set) {
  app.settings.appearance = set.appearance;
  apply_theme(app);
  return update_entry(app, msg::SaveSettings{});
}

Task handle(App& app, const msg::SetLanguage& set) {
  // Read before `apply_language`, which may change it.
  const bool was_russian = i18n::ui_russian;
  app.settings.language = set.language;
  apply_language(set.language);
  auto save = update_entry(app, msg::SaveSettings{});
  // Two different settings can come out as the same interface language. The content then needs no
  // switch, and saving is enough.
  if (i18n::ui_russian == was_russian) return save;
  const auto switch_content = [](const ym_api::YmClient& client) {
    return ym_api::switch_content_language(client, i18n::ui_russian);
  };
  // The ticket is renewed on each switch, so after two quick changes only the answer to the last
  // one counts.
  return Task::batch(
      {std::move(save), ask_anew<msg::LanguageSwitched>(app, app.language_ticket, switch_content)});
}

Task handle(App& app, const msg::LanguageSwitched& switched) {
  if (!switched.result) {
    return log_load_failure(app, "switch content language", switched.result.error())
        .value_or(Task{});
  }
  if (auto* session = std::get_if<phase::SignedIn>(&app.session)) {
    // The new client must be in place before `load_route`, whose requests go through it. The pages
    // emptied below were loaded with the old client, so they are fetched again when next needed.
    session->client = *switched.result;
  }
  app.browse = {};
  app.genre_pages.clear();
  app.wave_page = {};
  return load_route(app);
}

Task handle(App& app, const msg::SaveSettings&) {
  // With a volume change at 0 ms, a save at 500 ms is skipped and one at 900 ms goes through. A
  // skipped save keeps the mark, and a later one writes all the settings, so other changes made
  // meanwhile go with it. When no volume change is waiting, the save starts at once.
  if (app.volume_unsaved_since && Clock::now() - *app.volume_unsaved_since < volume_rest) return {};
  app.volume_unsaved_since.reset();
  return answer_with<msg::SettingsSaved>(save_settings(app.settings));
}

Task handle(App& app, const msg::SettingsSaved& saved) {
  // The settings in memory are left as they are on failure, so they still apply while the program
  // runs.
  if (saved.result) return {};
  base::log("settings: {}", saved.result.error());
  show_toast(app, i18n::tr("Couldn't save your settings. They'll apply until Tulvo quits."));
  return {};
}

}  // namespace app
