/*
 * Drives the program from window events. Input goes to the surface, the editor or the application,
 * and then a step takes over any edit, posts the surface's messages, lets the application turn
 * until no messages are left, and redraws if something changed. Edits, decoded images and a change
 * of screen reach the same step through a single-shot timer, and the program can ask for one
 * through the callback it is booted with. Painting yields two sheets with the editor between them.
 */
#include "toolkit/quick/main_window.hpp"

#include <QClipboard>
#include <QGuiApplication>

#include "toolkit/quick/convert.hpp"
#include "toolkit/quick/keys.hpp"

namespace toolkit::quick {
namespace {

constexpr float angle_per_notch = QWheelEvent::DefaultDeltasPerStep;
constexpr float pixels_per_notch = 60;

Qt::CursorShape cursor_shape(Cursor cursor) {
  switch (cursor) {
    case Cursor::Hand: return Qt::PointingHandCursor;
    case Cursor::Text: return Qt::IBeamCursor;
    case Cursor::Grab: return Qt::OpenHandCursor;
    case Cursor::Grabbing: return Qt::ClosedHandCursor;
    case Cursor::Arrow: break;
  }
  return Qt::ArrowCursor;
}

Point position_of(const QSinglePointEvent& event) {
  return {static_cast<float>(event.position().x()), static_cast<float>(event.position().y())};
}

// Other buttons, and moves, which carry no button, give none and so neither press nor release
// anything on the surface.
std::optional<MouseButton> button_of(const QMouseEvent& event) {
  if (event.button() == Qt::LeftButton) return MouseButton::Left;
  if (event.button() == Qt::RightButton) return MouseButton::Right;
  return std::nullopt;
}

// A touchpad reports pixels, but on X11 their number depends on the driver.
float scroll_distance(const QWheelEvent& event) {
  if (!event.pixelDelta().isNull() && QGuiApplication::platformName() != "xcb") {
    return static_cast<float>(-event.pixelDelta().y());
  }
  // Qt counts turning away from the user as positive, while a positive distance here scrolls down.
  // One notch towards the user is -120, which becomes 60 pixels.
  return static_cast<float>(-event.angleDelta().y()) / angle_per_notch * pixels_per_notch;
}

}  // namespace

MainWindow::MainWindow()
    : surface_(typesetter_),
      painter_([this] { draw_soon(); }),
      below_editor_(new Sheet(contentItem(), 0)),
      editor_(contentItem(), 1, next_step_),
      above_editor_(new Sheet(contentItem(), 2)) {
  // With no interval set, it fires when control returns to the event loop, so several requests
  // made before then share one step.
  next_step_.setSingleShot(true);
  connect(&next_step_, &QTimer::timeout, this, &MainWindow::step);
  // Another screen may have another scale, and the rasters are made for one scale.
  connect(this, &QWindow::screenChanged, &next_step_, [this] { draw_soon(); });
}

void MainWindow::start(const Boot& boot) {
  // The callback only queues a step, so it may be called from another thread or in the middle of a
  // step.
  application_ = boot(
      *this, [this] { QMetaObject::invokeMethod(this, &MainWindow::step, Qt::QueuedConnection); });
  // Before the window opens, so that it has its title, colour and view from the start. Drawing
  // waits until the window is exposed.
  step();
  show();
}

// Input is kept from Qt Quick, since no item but the editor takes any.
bool MainWindow::event(QEvent* event) {
  // Events can arrive before the program has booted; those are left to Qt.
  const bool taken = application_ && take_input(*event);
  const bool reshaped = event->type() == QEvent::Resize || event->type() == QEvent::Expose;
  if (application_ && (taken || reshaped)) step();
  return taken || QQuickWindow::event(event);
}

void MainWindow::focus(std::string_view input_id) {
  surface_.focus(std::string(input_id));
}

void MainWindow::select_all(std::string_view input_id) {
  // Only noted here, since the editor may not have reached the input yet. The end of the step
  // carries it out.
  to_select_ = input_id;
}

void MainWindow::snap_to(std::string_view scrollable_id, float offset) {
  surface_.snap(scrollable_id, offset);
}

void MainWindow::write_clipboard(std::string_view text) {
  QGuiApplication::clipboard()->setText(to_qt(text));
}

std::uint64_t MainWindow::raw_id() const {
  return winId();
}

bool MainWindow::take_input(QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: on_mouse(static_cast<QMouseEvent&>(event)); break;
    case QEvent::Enter: surface_.move_pointer(position_of(static_cast<QEnterEvent&>(event))); break;
    case QEvent::Leave: surface_.move_pointer(std::nullopt); break;
    case QEvent::Wheel: on_wheel(static_cast<QWheelEvent&>(event)); break;
    case QEvent::KeyPress: on_key(static_cast<QKeyEvent&>(event)); break;
    default: return false;
  }
  event.accept();
  return true;
}

void MainWindow::on_mouse(const QMouseEvent& event) {
  // Comes first, so that a press, a release or the cursor below refers to what is under the
  // pointer now.
  surface_.move_pointer(position_of(event));
  const auto button = button_of(event);
  if (button && event.type() == QEvent::MouseButtonPress) {
    surface_.press(*button);
    step();  // Brings the editor to an input that has just been given the focus.
  }
  const bool pastes = event.button() == Qt::MiddleButton && surface_.cursor() == Cursor::Text;
  if (surface_.selecting() || pastes) editor_.point(event);
  if (button && event.type() == QEvent::MouseButtonRelease) {
    surface_.release(*button);
    // The messages of a click reach the program ahead of the report that the button was released.
    post_messages();
    if (button == MouseButton::Left) application_->report(LeftRelease{});
  }
}

void MainWindow::on_wheel(const QWheelEvent& event) {
  surface_.move_pointer(position_of(event));
  if (const float distance = scroll_distance(event); distance != 0) surface_.scroll(distance);
}

// Escape leaves the input and is still reported, so that one press closes a dialog.
void MainWindow::on_key(QKeyEvent& event) {
  if (!editor_.input_id().empty()) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
      // Text still being composed is committed, and the step hands it to the program, so that
      // submitting acts on the complete value. A held key submits once.
      QGuiApplication::inputMethod()->commit();
      step();
      if (!event.isAutoRepeat()) surface_.submit();
      return;
    }
    if (event.key() == Qt::Key_Escape) {
      surface_.focus({});
    } else if (editor_.press(event)) {
      return;
    }
  }
  application_->report(read_key(event));
}

// Every update is followed by its view before anything else touches the surface, so the tree never
// meets a state that it was not built from. A view may send messages of its own, from its sensors.
void MainWindow::step() {
  // Typing is handed over before a new view can be shown, because that view would carry the older
  // value and overwrite it.
  if (auto text = editor_.take_edit()) surface_.edit(std::move(*text));
  if (laid_out_for_ != size()) show_view();
  post_messages();
  // Runs at least once, because the step may have been asked for by the program with no message
  // from the surface. It repeats while a view produces messages.
  do {
    if (application_->turn()) show_view();
  } while (post_messages());

  // While the window is hidden, the outdated mark stays set and the Expose event brings the
  // drawing about.
  if (isExposed() && (outdated_ || surface_.changed())) draw();
  // After drawing, when the editor lies on its new input. The request is dropped even if another
  // input has the focus, so it cannot select text later by surprise.
  const std::string to_select = std::exchange(to_select_, {});
  if (!to_select.empty() && to_select == editor_.input_id()) editor_.select_all();
  if (const auto shape = cursor_shape(surface_.cursor()); shape != cursor().shape())
    setCursor(shape);
}

bool MainWindow::post_messages() {
  const auto messages = surface_.take_messages();
  for (const AnyMessage& message : messages) application_->post(message);
  return !messages.empty();
}

void MainWindow::show_view() {
  laid_out_for_ = size();
  surface_.show(application_->view(), {static_cast<float>(width()), static_cast<float>(height())});
  setTitle(to_qt(application_->title()));
  setColor(to_qt(application_->background()));
}

void MainWindow::draw() {
  outdated_ = false;
  const qreal scale = effectiveDevicePixelRatio();
  // The editor's primitive is a pointer into the list just painted, so it has to be used before
  // the list changes.
  Painting painting = painter_.paint(surface_.display_list(), static_cast<float>(scale));
  below_editor_->show(std::move(painting.below_editor), scale);
  editor_.show(painting.editor, scale);
  above_editor_->show(std::move(painting.above_editor), scale);
}

void MainWindow::draw_soon() {
  // The mark is needed because the surface itself may not have changed, and the step would then
  // skip drawing.
  outdated_ = true;
  next_step_.start();
}

}  // namespace toolkit::quick
