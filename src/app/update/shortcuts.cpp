// What the keyboard's shortcuts do.

#include <chrono>

#include "app/update/arms.hpp"
#include "base/match.hpp"

namespace app {
namespace {

constexpr std::chrono::seconds seek_step(10);
constexpr float volume_step = 0.05f;

Task seek(App& app, bool forward) {
  return update_entry(app, msg::Media{player::media::SeekBy{forward, seek_step}});
}

Task change_volume(App& app, float by) {
  // The sum is passed on as it is: at a volume of 0.98, a step up sends 1.03.
  return update_entry(app, player::msg::SetVolume{app.queue.volume + by});
}

Task toggle_like(App& app) {
  const auto* track = current_entry(app.queue);
  // The message carries the wanted state, the opposite of the present one, and not a request to
  // toggle. With no current track nothing happens.
  return track ? update_entry(app, msg::LikeTrack{*track, !is_liked(app, track->id)}) : Task{};
}

Task go_back(App& app) {
  // The now-playing view counts as something to go back from, even when the history is empty.
  if (!app.now_playing && app.navigation.back.empty()) return {};
  return update_entry(app, msg::Back{});
}

Task toggle_now_playing(App& app) {
  // Opening needs a current track, but closing is always possible, even after the queue has
  // emptied.
  if (!app.now_playing && !current_entry(app.queue)) return {};
  return update_entry(app, msg::ShowNowPlaying{!app.now_playing});
}

// Closes the topmost thing only.
Task dismiss(App& app) {
  // The order of the tests is the order of closing. With a menu open and a panel behind it, the
  // first press closes the menu and the second the panel. The now-playing view goes last, when
  // nothing else is left.
  if (app.drag) {
    app.drag.reset();
  } else if (app.menu) {
    app.menu.reset();
  } else if (app.sheet) {
    app.sheet.reset();
  } else if (suggestions_shown(app.search)) {
    return update_entry(app, msg::search::CloseSuggestions{});
  } else if (app.panel) {
    app.panel.reset();
  } else {
    app.now_playing = false;
  }
  return {};
}

Task run_shortcut(App& app, shortcut::Action action) {
  using enum shortcut::Action;
  // There is no `default`, so the compiler can warn when a new action has no case here.
  switch (action) {
    case TogglePlay: return update_entry(app, player::msg::Toggle{});
    case Next: return update_entry(app, player::msg::Next{});
    case Previous: return update_entry(app, player::msg::Previous{});
    case SeekForward: return seek(app, true);
    case SeekBack: return seek(app, false);
    case VolumeUp: return change_volume(app, volume_step);
    case VolumeDown: return change_volume(app, -volume_step);
    case ToggleLike: return toggle_like(app);
    case FocusSearch: return focus_search_task();
    case Back: return go_back(app);
    case Dismiss: return dismiss(app);
    case NowPlaying: return toggle_now_playing(app);
  }
  return {};
}

}  // namespace

Task handle(App& app, const msg::Shortcut& pressed) {
  // A shortcut holds one of three things: an action, a route to go to, or a key for the open menu.
  // Each has its own handler.
  return base::match(
      pressed.shortcut, [&](shortcut::Action action) { return run_shortcut(app, action); },
      [&](const shortcut::Go& go) { return update_entry(app, msg::Navigate{go.route}); },
      [&](shortcut::MenuKey key) { return press_menu_key(app, key); });
}

}  // namespace app
