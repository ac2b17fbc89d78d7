// The side panel, Now Playing, the playlist dialog, a drag and the toast.

#include <chrono>
#include <utility>

#include "app/update/arms.hpp"
#include "app/widget_ids.hpp"
#include "base/match.hpp"

namespace app {
namespace {

// Opens and closes what lies over the page, with each overlay held as an optional or a flag in the
// app. A drag begins with `DragStart`, follows the rows with `DragOver`, and becomes a
// `MovePlaylistTrack` at `DragEnd`. A toast stays until a `ToastTick` finds its time over.
constexpr std::chrono::seconds toast_time(4);

}  // namespace

Task handle(App& app, const msg::ToggleDrawer& toggle) {
  // Forgotten so that the panel scrolls to the line being sung when it opens, even if that line
  // hasn't changed.
  app.lyrics_line.reset();
  // The tab that is open closes the panel; another one replaces it.
  app.panel = app.panel == toggle.tab ? std::nullopt : std::optional(toggle.tab);
  return request_lyrics(app);
}

Task handle(App& app, const msg::CloseDrawer&) {
  app.panel.reset();
  return {};
}

Task handle(App& app, const msg::ShowNowPlaying& show) {
  app.now_playing = show.shown;
  return request_lyrics(app);
}

Task handle(App& app, const msg::OpenSheet& open) {
  app.sheet = open.dialog;
  // This dialog has no text field to focus.
  if (std::holds_alternative<dialog::ConfirmDelete>(open.dialog)) return {};
  return Task::focus(sheet_input_id);
}

Task handle(App& app, const msg::SheetText& typed) {
  if (!app.sheet) return {};
  // The other dialogs have a `name`, which the generic branch needs in order to compile.
  base::match(
      *app.sheet, [](dialog::ConfirmDelete&) {}, [&](auto& named) { named.name = typed.text; });
  return {};
}

Task handle(App& app, const msg::CloseSheet&) {
  app.sheet.reset();
  return {};
}

Task handle(App& app, const msg::DragStart& start) {
  app.menu.reset();
  // Both rows start out the same, so a drop without a move changes nothing.
  app.drag = DragState{start.playlist, start.track, start.index, start.index};
  return {};
}

Task handle(App& app, const msg::DragOver& over) {
  if (app.drag) app.drag->over = over.row;
  return {};
}

Task handle(App& app, const msg::DragEnd&) {
  // The drag is over whatever comes next, also when nothing is moved.
  const auto drag = std::exchange(app.drag, std::nullopt);
  if (!drag || drag->from == drag->over) return {};
  return update_entry(app,
                      msg::MovePlaylistTrack{drag->playlist, drag->track, drag->from, drag->over});
}

void show_toast(App& app, std::string_view text) {
  // Replaces a toast still shown, and starts the time anew.
  app.toast = Toast{std::string(text), Clock::now()};
}

Task handle(App& app, const msg::ToastTick&) {
  if (app.toast && Clock::now() - app.toast->shown_at >= toast_time) app.toast.reset();
  return {};
}

}  // namespace app
