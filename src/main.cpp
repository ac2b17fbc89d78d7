// Puts the application, its views and the window together.
#include <csignal>
#include <cstdlib>

#include "app/program.hpp"
#include "base/allocator.hpp"
#include "base/log.hpp"
#include "service/deployment.hpp"
#include "style/assets.hpp"
#include "toolkit/quick/run.hpp"
#include "ui/views/main_view.hpp"

int main() {
  base::tune_allocator();
  // A closed socket or standard error is then a failed write, and not the end of the program.
  std::signal(SIGPIPE, SIG_IGN);
  // Read now, so that a file that cannot be used is reported at the start.
  service::deployment();

  const toolkit::quick::WindowSettings window{
      .size = {1280, 800},
      .minimum_size = {960, 620},
      .application_id = TULVO_APP_ID,
      .icon = style::window_icon_png(),
      .fonts = style::font_files(),
  };
  const toolkit::Program<app::App, app::Message> program{
      .boot = app::app_boot,
      .update = app::update_entry,
      .subscription = app::app_subscription,
  };
  const toolkit::quick::Presentation<app::App> presentation{
      .view = ui::app_view,
      .title = app::app_title,
      .background = [](const app::App& app) { return style::theme_palette(app.theme).background; },
  };

  const auto outcome = toolkit::quick::run(window, program, presentation);
  if (!outcome) base::log("Error: {}", outcome.error());

  // The state has been released. Static destructors would only wait for the requests in flight.
  std::quick_exit(outcome ? EXIT_SUCCESS : EXIT_FAILURE);
}
