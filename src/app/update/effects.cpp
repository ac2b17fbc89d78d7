// The play queue's effects, as tasks.

#include "app/update/requests.hpp"
#include "ym_api/audio.hpp"
#include "ym_api/radio.hpp"

namespace app {
namespace {

namespace effect = player::effect;
using ym_api::YmClient;

// Turns the effects that the play queue asks for into tasks. `run_effects` takes the client from
// the session, and `std::visit` then picks the `task_for` overload for the kind of each effect.
// The answers to the loads come back as messages for the queue. The app is only read here, as its
// state was when the queue had been updated.
Task task_for(const App&, const YmClient& client, const effect::ReportPlay& play) {
  return toolkit::perform<Message>(ym_api::report_play(client, play.report));
}

Task task_for(const App& app, const YmClient& client, const effect::LoadAudio& load) {
  // The generation travels with the answer, so that the queue can tell which load it belongs to.
  return answer_with<player::msg::Fetched>(
      ym_api::load_track_audio(client, load.track_id, app.settings.quality), load.generation);
}

Task task_for(const App& app, const YmClient& client, const effect::PreloadAudio& preload) {
  return answer_with<player::msg::Prefetched>(
      ym_api::load_track_audio(client, preload.track_id, app.settings.quality), preload.track_id);
}

Task task_for(const App&, const YmClient&, const effect::Emit&) {
  return Task::ready(msg::SignOut{msg::SignOutCause::Refused});
}

Task task_for(const App& app, const YmClient& client, const effect::LoadWaveBatch& batch) {
  // Only the station `my_wave_id` is loaded with the settings of the wave page; for another one
  // they are left empty.
  const bool my_wave = batch.request.station == ym_api::my_wave_id;
  const auto settings = my_wave ? shown_wave_settings(app.wave_page) : std::nullopt;
  return answer_with<player::msg::WaveBatch>(
      ym_api::load_wave_batch(client, batch.request, settings), batch.tuning);
}

Task task_for(const App&, const YmClient& client, const effect::WaveFeedback& wave) {
  return toolkit::perform<Message>(ym_api::send_wave_feedback(client, wave.feedback));
}

Task effects_to_tasks(const App& app, const YmClient& client, const player::Effects& effects) {
  std::vector<Task> tasks;
  for (const auto& effect : effects) {
    tasks.push_back(
        std::visit([&](const auto& held) { return task_for(app, client, held); }, effect));
  }
  return Task::batch(std::move(tasks));
}

}  // namespace

Task run_effects(const App& app, const player::Effects& effects) {
  const auto* session = signed_in(app);
  // Without a session there is no client to load with, so the effects are dropped.
  return session ? for_this_session(app, effects_to_tasks(app, session->client, effects)) : Task{};
}

}  // namespace app
