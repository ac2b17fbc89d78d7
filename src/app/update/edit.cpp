#include "app/update/edit.hpp"

#include "app/update/requests.hpp"
#include "base/match.hpp"
#include "i18n/translate.hpp"

namespace app {
namespace {

Task run_refresh(App& app, const RefreshTarget& target) {
  return base::match(
      target,
      [&](refresh::Playlist playlist) {
        app.page_cache.erase(route::Playlist{playlist.key});
        return Task{};
      },
      [&](refresh::Playlists) {
        return update_entry(app, msg::LoadLibrary{LibraryTab::Playlists});
      },
      [&](refresh::Liked) {
        app.collection.liked = {};
        return update_entry(app, msg::LoadLiked{});
      },
      [&](refresh::LikedIds) { return update_entry(app, msg::LoadLikedIds{}); });
}

// What may show a change that the service has refused.
std::vector<RefreshTarget> targets_after_failure(const msg::Edited& edited) {
  std::vector<RefreshTarget> targets{refresh::Liked{}, refresh::LikedIds{}};
  for (const auto& target : edited.refresh) {
    if (std::holds_alternative<refresh::Playlist>(target)) targets.push_back(target);
  }
  return targets;
}

// These pages show lists that edits drop. One that is not shown loads again at the next visit.
Task reload_shown_page(App& app) {
  const auto& shown = app.navigation.current;
  const bool affected = base::holds_any<route::Playlist, route::Collection, route::Podcasts>(shown);
  return affected ? load_route(app) : Task{};
}

}  // namespace

Task edit_task(const App& app, ym_api::Edit edit, const Aftermath& aftermath) {
  const msg::Edited prepared{.done = i18n::tr_format(aftermath.done, {aftermath.name}),
                             .failed = i18n::tr_format(aftermath.failed, {aftermath.name}),
                             .refresh = aftermath.refresh};
  const auto answer = [prepared](ym_api::Result<void> result) {
    auto edited = prepared;
    edited.result = std::move(result);
    return edited;
  };
  return for_this_session(app, toolkit::perform<Message>(std::move(edit), answer));
}

Task handle(App& app, const msg::Edited& edited) {
  if (!signed_in(app)) return {};
  if (!edited.result) {
    if (auto sign_out = log_load_failure(app, "edit", edited.result.error())) return *sign_out;
    app.collection.clips = {};  // it may show a like that was refused
  }
  show_toast(app, edited.result ? edited.done : edited.failed);
  std::vector<Task> tasks;
  for (const auto& target : edited.result ? edited.refresh : targets_after_failure(edited)) {
    tasks.push_back(run_refresh(app, target));
  }
  tasks.push_back(reload_shown_page(app));
  return Task::batch(std::move(tasks));
}

}  // namespace app
