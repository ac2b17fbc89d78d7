/*
 * Sends the user's edits one at a time and reloads what they touched when the last is answered.
 * `edit_task` puts each edit at the end of `unanswered`, and just the front one has been started.
 * Its answer, handled as Edited, adds to the stale targets, takes the edit off and starts the
 * next. Once the queue is empty, `reload_stale` refreshes each target once.
 */
#include "app/update/edit.hpp"

#include <algorithm>
#include <utility>

#include "app/update/requests.hpp"
#include "base/match.hpp"
#include "i18n/translate.hpp"

namespace app {
namespace {

// The page stays only while it is shown or about to be played.
Task refresh_page(App& app, const Route& route) {
  if (route == app.navigation.current || (app.pending_play && app.pending_play->route == route)) {
    // Outdated first, so that `load_detail_task` does not take the old page for a good one.
    app.page_cache[route].outdate();
    return load_detail_task(app, route);
  }
  app.page_cache.erase(route);
  return {};
}

void outdate_list(Collection& collection, refresh::List list) {
  switch (list) {
    case refresh::List::Albums: return collection.albums.outdate();
    case refresh::List::Artists: return collection.artists.outdate();
    case refresh::List::Clips: return collection.clips.outdate();
  }
}

Task run_refresh(App& app, const RefreshTarget& target) {
  return base::match(
      target,
      [&](refresh::Playlist playlist) { return refresh_page(app, route::Playlist{playlist.key}); },
      [&](refresh::Playlists) {
        return update_entry(app, msg::LoadLibrary{LibraryTab::Playlists});
      },
      [&](refresh::Liked) {
        app.collection.liked.outdate();
        return update_entry(app, msg::LoadLiked{});
      },
      [&](refresh::LikedIds) { return update_entry(app, msg::LoadLikedIds{}); },
      [&](refresh::List list) {
        // Only marked here: no request is made until the list is next wanted.
        outdate_list(app.collection, list);
        return Task{};
      });
}

void note_stale(PendingEdits& edits, const std::vector<RefreshTarget>& targets) {
  for (const auto& target : targets) {
    // Two renames of one playlist in a row thus cost a single reload.
    if (std::ranges::count(edits.stale, target) == 0) edits.stale.push_back(target);
  }
}

Task reload_stale(App& app) {
  std::vector<Task> tasks;
  // Empties `stale` before the reloads start, so the next edits collect a list of their own.
  for (const auto& target : std::exchange(app.edits.stale, {})) {
    tasks.push_back(run_refresh(app, target));
  }
  // These show the lists that otherwise load again at the next visit.
  if (base::holds_any<route::Collection, route::Podcasts>(app.navigation.current)) {
    tasks.push_back(load_route(app));
  }
  return Task::batch(std::move(tasks));
}

}  // namespace

Task edit_task(App& app, ym_api::Edit edit, const Aftermath& aftermath) {
  const msg::Edited prepared{.done = i18n::tr_format(aftermath.done, {aftermath.name}),
                             .failed = i18n::tr_format(aftermath.failed, {aftermath.name}),
                             .refresh = aftermath.refresh};
  const auto answer = [prepared](ym_api::Result<void> result) {
    auto edited = prepared;
    edited.result = std::move(result);
    return edited;
  };
  auto& unanswered = app.edits.unanswered;
  unanswered.push_back(for_this_session(app, toolkit::perform<Message>(std::move(edit), answer)));
  // The first edit finds the queue empty and starts at once. One made meanwhile is second and gets
  // an empty task; the answer to the first starts it.
  return unanswered.size() == 1 ? unanswered.front() : Task{};
}

Task handle(App& app, const msg::Edited& edited) {
  auto& edits = app.edits;
  // A sign-out resets the queue, and `pop_front` on an empty one is undefined.
  if (edits.unanswered.empty()) return {};
  if (!edited.result) {
    if (auto sign_out = log_load_failure(app, "edit", edited.result.error())) return *sign_out;
    // These may show the change that was refused.
    note_stale(edits, {refresh::Liked{}, refresh::LikedIds{}, refresh::List::Clips});
  }
  // Also after a failure, which may have come when half of the work was done.
  note_stale(edits, edited.refresh);
  show_toast(app, edited.result ? edited.done : edited.failed);
  // The answered edit must go before `front` is read, or it would be sent again.
  edits.unanswered.pop_front();
  return edits.unanswered.empty() ? reload_stale(app) : edits.unanswered.front();
}

}  // namespace app
