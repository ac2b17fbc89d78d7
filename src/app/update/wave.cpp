// My Wave's settings and animation, and the other stations.

#include <cmath>

#include "app/update/requests.hpp"
#include "ym_api/radio.hpp"

namespace app {
namespace {

constexpr float wave_step = 0.04f;
// The phase starts over before a float grows too coarse for the step.
constexpr float wave_period = 10'000;

}  // namespace

Task handle(App& app, const msg::PlayWave& play) {
  return update_entry(app, player::msg::PlayWave{play.station});
}

// The two parts load apart from each other, so one that failed or is outdated can be fetched
// without the other. When neither needs loading the batch is empty.
Task handle(App& app, const msg::LoadWave&) {
  auto& page = app.wave_page;
  std::vector<Task> tasks;
  if (page.settings.needs_loading()) {
    tasks.push_back(load<msg::WaveSettingsLoaded>(app, page.settings, ym_api::load_wave_settings));
  }
  if (page.stations.needs_loading()) {
    tasks.push_back(load<msg::StationsLoaded>(app, page.stations, ym_api::load_stations));
  }
  return Task::batch(std::move(tasks));
}

Task handle(App& app, const msg::WaveSettingsLoaded& loaded) {
  return file_answer(app, "wave settings", app.wave_page.settings, loaded.result);
}

Task handle(App& app, const msg::StationsLoaded& loaded) {
  return file_answer(app, "stations", app.wave_page.stations, loaded.result);
}

Task handle(App& app, const msg::SetWaveSettings& set) {
  // Set only when signed in: otherwise `ask` sends nothing, and no answer would come to clear it.
  if (signed_in(app)) app.wave_page.saving = set.settings;
  const auto save = [&](const ym_api::YmClient& client) {
    return ym_api::save_wave_settings(client, set.settings);
  };
  return ask<msg::WaveSettingsSaved>(app, save, set.settings);
}

Task handle(App& app, const msg::WaveSettingsSaved& saved) {
  // Cleared on success and failure alike. After a failure `settings` still holds the last saved
  // values, since the new ones are stored only below. They come from the message, where `ask` put
  // them as context.
  app.wave_page.saving.reset();
  if (!saved.result) {
    return log_load_failure(app, "save wave settings", saved.result.error()).value_or(Task{});
  }
  app.wave_page.settings = saved.settings;
  // A restart matters only while the queue plays My Wave; another station goes on undisturbed.
  if (!tuned_to(app.queue, ym_api::my_wave_id)) return {};
  return update_entry(app, player::msg::WaveRestart{});
}

Task handle(App& app, const msg::WaveTick&) {
  // At 0.04 a tick, the phase wraps after about 250,000 ticks.
  app.wave_phase = std::fmod(app.wave_phase + wave_step, wave_period);
  return {};
}

}  // namespace app
