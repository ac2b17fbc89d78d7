/*
 * Opens the display, places the window, boots the program and runs Qt's event loop until it exits.
 * The platform comes first, because fonts and windows need its application object. A scene-graph
 * error is stored in `outcome` and ends the loop, which makes it the result.
 */
#include "toolkit/quick/run.hpp"

#include <QIcon>
#include <QScreen>
#include <thread>

#include "toolkit/quick/convert.hpp"
#include "toolkit/quick/decode.hpp"
#include "toolkit/quick/main_window.hpp"
#include "toolkit/quick/platform.hpp"

namespace toolkit::quick {
namespace {

// The icon travels to the X server uncompressed, and no desktop shows it larger than this.
constexpr int icon_side = 256;

// On a thread of its own, because decoding a large icon would hold up the first frame.
std::jthread give_icon(QWindow& window, std::string_view png) {
  return std::jthread([&window, png] {
    const QImage icon = decode(Image(base::SharedBytes(std::string(png))), {icon_side, icon_side});
    if (icon.isNull()) return;
    // Queued to the GUI thread, the only one where a QPixmap may be made and the window changed.
    QMetaObject::invokeMethod(&window,
                              [&window, icon] { window.setIcon(QPixmap::fromImage(icon)); });
  });
}

void centre(QWindow& window, const WindowSettings& settings) {
  window.setMinimumSize(to_qt(settings.minimum_size).toSize());
  const QRect screen = window.screen()->availableGeometry();
  const QSize size = to_qt(settings.size).toSize();
  // The minimum is applied last, so it wins on a screen that is smaller.
  QRect geometry(QPoint(), size.boundedTo(screen.size()).expandedTo(window.minimumSize()));
  geometry.moveCenter(screen.center());
  window.setGeometry(geometry);
}

}  // namespace

base::Result<void> run(const WindowSettings& settings, const Boot& boot) {
  const auto platform = Platform::open(settings.application_id);
  if (!platform) return base::fail(platform.error());
  Platform::add_fonts(settings.fonts);

  MainWindow window;
  centre(window, settings);
  base::Result<void> outcome;
  QObject::connect(&window, &QQuickWindow::sceneGraphError, &window,
                   [&outcome](QQuickWindow::SceneGraphError, const QString& message) {
                     outcome = base::fail(message.toStdString());
                     // Queued, because an exit requested before `exec` has started would be lost.
                     QMetaObject::invokeMethod(
                         qApp, [] { qApp->exit(); }, Qt::QueuedConnection);
                   });
  window.start(boot);
  // Declared after the window, so it is joined before the window that it refers to is destroyed.
  const std::jthread icon_reader = give_icon(window, settings.icon);
  QGuiApplication::exec();
  return outcome;
}

}  // namespace toolkit::quick
