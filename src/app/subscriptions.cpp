// The standing sources of messages that each state asks for.

#include <chrono>
#include <utility>

#include "app/program.hpp"
#include "base/match.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;

constexpr auto sign_in_tick = 1s;
constexpr auto wave_tick = 33ms;
constexpr auto save_tick = 500ms;
constexpr auto toast_tick = 500ms;
constexpr auto cover_tick = 150ms;

// Sends each item as the one field of a `Wrapper`.
template <class Wrapper, class Item>
Subscription relay(std::string_view id, base::Source<Item> source) {
  return Subscription::to(id, std::move(source),
                          [](Item item) { return Wrapper{std::move(item)}; });
}

// Drops the timer's instant and sends a copy of the same message each time. A handler that needs
// the time is fed through `relay` instead, as the sign-in tick is.
Subscription every(std::string_view id, std::chrono::milliseconds period, Message message) {
  return Subscription::to(id, toolkit::timer(period), [message](Instant) { return message; });
}

Subscription keyboard() {
  return Subscription::on<toolkit::KeyPress>(
      "keyboard", [](const toolkit::KeyPress& press) -> std::optional<Message> {
        // A key without a shortcut sends nothing.
        if (const auto shortcut = shortcut_for_key(press)) return msg::Shortcut{*shortcut};
        return std::nullopt;
      });
}

Subscription drag_end() {
  return Subscription::on<toolkit::LeftRelease>("drag end", [](auto) { return msg::DragEnd{}; });
}

bool awaits_confirmation(const App& app) {
  const auto* sign_in = std::get_if<phase::SignIn>(&app.session);
  return sign_in && std::holds_alternative<PendingCode>(sign_in->screen.phase);
}

bool wave_moves(const App& app) {
  // At 33 ms this means some 30 messages a second, so a paused wave, another station or another
  // page must turn it off.
  return signed_in(app) && tuned_to(app.queue, ym_api::my_wave_id) &&
         app.queue.state == player::PlaybackState::Playing &&
         base::holds_any<route::Home, route::Wave>(app.navigation.current);
}

}  // namespace

std::vector<Subscription> app_subscription(const App& app) {
  // These three are wanted in every phase, signed in or not. The rest come and go with the state,
  // under ids that differ from one another.
  std::vector wanted{
      relay<msg::ThemeChanged, desktop::SchemeMode>("colour scheme", desktop::watch_color_scheme),
      relay<player::msg::Engine, player::EngineEvent>("engine", player::engine_stream),
      relay<msg::Media>("media controls", player::media_stream(app.media)),
  };
  if (awaits_confirmation(app)) {
    wanted.push_back(relay<msg::sign_in::Tick>("sign-in tick", toolkit::timer(sign_in_tick)));
  }
  if (signed_in(app)) wanted.push_back(keyboard());
  if (app.drag) wanted.push_back(drag_end());
  if (wave_moves(app)) wanted.push_back(every("wave tick", wave_tick, msg::WaveTick{}));
  // Wanted as long as `volume_unsaved_since` is set, so the timer ends once that is emptied.
  if (app.volume_unsaved_since) {
    wanted.push_back(every("save tick", save_tick, msg::SaveSettings{}));
  }
  if (app.toast) wanted.push_back(every("toast tick", toast_tick, msg::ToastTick{}));
  // Handling the tick clears `arrived` and raises `arrived_count` by one, so covers that arrive
  // within one period count as a single change: five in 150 ms add 1, not 5.
  if (app.covers.arrived) wanted.push_back(every("cover tick", cover_tick, msg::CoversTick{}));
  return wanted;
}

}  // namespace app
