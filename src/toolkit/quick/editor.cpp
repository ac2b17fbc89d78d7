/*
 * Keeps one QML line editor in step with the focused input of the display list. Showing an input
 * loads the editor if need be, moves it over the input and gives it the Qt focus; showing none
 * hides and empties it. The text last shown or taken is remembered, and a difference from it is
 * what counts as an edit. Keys and mouse events arrive from the window by direct calls, not
 * through Qt Quick's own delivery.
 */
#include "toolkit/quick/editor.hpp"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QStyleHints>
#include <chrono>

#include "base/log.hpp"
#include "toolkit/quick/convert.hpp"
#include "toolkit/quick/typesetter.hpp"

namespace toolkit::quick {
namespace {

constexpr const char* line_source = R"(
  import QtQuick
  TextInput {
    property bool secret
    echoMode: secret ? TextInput.Password : TextInput.Normal
    selectedTextColor: color
    selectByMouse: true
    renderType: TextInput.NativeRendering
  }
)";

// Room for the caret at either end of the line.
constexpr float caret_margin = 2;

// Every blink is a frame to draw, so a caret that is left alone comes to rest.
constexpr std::chrono::seconds blinking_time(5);
// A negative time makes Qt fall back to the platform's setting.
constexpr int desktops_flash_time = -1;

}  // namespace

Editor::Editor(QQuickItem* parent, int layer, QTimer& on_edit) : on_edit_(on_edit) {
  frame_.setParentItem(parent);
  frame_.setZ(layer);
  frame_.setClip(true);
  end_of_blinking_.setSingleShot(true);
  // Zero stops the blinking and leaves the caret visible. The setting belongs to the whole
  // application.
  end_of_blinking_.callOnTimeout([] { QGuiApplication::styleHints()->setCursorFlashTime(0); });
}

bool Editor::load() {
  // The engine is kept even if the component fails, so a failure is logged once and later calls
  // return false without trying again.
  if (engine_) return line_ != nullptr;
  engine_ = std::make_unique<QQmlEngine>();
  QQmlComponent component(engine_.get());
  component.setData(line_source, {});
  line_.reset(qobject_cast<QQuickItem*>(component.create()));
  if (!line_) {
    base::log("text input: {}", component.errorString().trimmed().toStdString());
    return false;
  }
  line_->setParentItem(&frame_);
  line_->unsetCursor();
  line_->setProperty("passwordCharacter", to_qt(password_mask));
  // Connected by name, since the item's class is not in Qt's public headers. Text set by the
  // program starts the timer too, but take_edit() then finds no difference.
  QObject::connect(line_.get(), SIGNAL(textChanged()), &on_edit_, SLOT(start()));
  return true;
}

void Editor::show(const Primitive* primitive, qreal scale) {
  const auto* input = primitive ? &std::get<shape::Editor>(primitive->shape) : nullptr;
  if (!input_id_.empty() && (!input || input->id != input_id_)) {
    input_id_.clear();
    line_->setFocus(false);
    line_->setVisible(false);
    // The next input must not inherit this one's text.
    set_text({});
  }
  if (!input || !load()) return;

  const Rect& bounds = primitive->bounds;
  const QRectF visible = to_qt(intersection(bounds.grown(caret_margin), primitive->clip));
  frame_.setPosition(visible.topLeft());
  frame_.setSize(visible.size());
  line_->setProperty("secret", input->password);
  line_->setProperty("font", make_font(input->style.font, input->style.size));
  line_->setProperty("color", to_qt(input->color));
  line_->setProperty("selectionColor", to_qt(input->selection));
  // Compared with the remembered text and not the item's, so that redrawing leaves the caret alone
  // and does not overwrite typing that has not been taken yet.
  if (input->value != text_) set_text(input->value);
  // On the pixels where the value is drawn without the focus.
  const auto snapped = [scale](qreal length) { return qRound(length * scale) / scale; };
  // Aligns the baselines, not the tops. At a scale of 1.5, a y of 10.3 is 15.45 pixels, which
  // snaps to 15 and so to 10.
  const qreal top = snapped(bounds.y) + snapped(baseline(input->style)) - line_->baselineOffset();
  line_->setPosition(QPointF(snapped(bounds.x), top) - visible.topLeft());
  line_->setWidth(bounds.width);
  line_->setVisible(true);
  line_->forceActiveFocus();
  // Only when the editor newly appears, or every redraw would restart the blinking. The id must
  // therefore be set afterwards.
  if (input_id_.empty()) blink_for_a_while();
  input_id_ = input->id;
}

void Editor::blink_for_a_while() {
  QGuiApplication::styleHints()->setCursorFlashTime(desktops_flash_time);
  end_of_blinking_.start(blinking_time);
}

void Editor::set_text(std::string_view text) {
  line_->setProperty("text", to_qt(text));
  text_ = text;
}

std::optional<std::string> Editor::take_edit() {
  if (input_id_.empty()) return std::nullopt;
  const QString text = line_->property("text").toString();
  if (text == to_qt(text_)) return std::nullopt;
  // Remembering the text here keeps the same edit from being taken twice.
  return text_ = text.toStdString();
}

void Editor::select_all() {
  QMetaObject::invokeMethod(line_.get(), "selectAll");
}

// Qt lets Left and Right through when the caret is at that end, but they are still the editor's.
bool Editor::press(QKeyEvent& event) {
  blink_for_a_while();
  // The item ignores a key it has no use for, so the flag has to be set beforehand for the result
  // to mean anything.
  event.accept();
  QCoreApplication::sendEvent(line_.get(), &event);
  return event.isAccepted() || event.key() == Qt::Key_Left || event.key() == Qt::Key_Right;
}

// Sent directly, because a press on the input's padding lies outside the item.
void Editor::point(const QMouseEvent& event) {
  if (input_id_.empty()) return;
  blink_for_a_while();
  const QPointF local(line_->mapFromScene(event.position()).x(), line_->height() / 2);
  QMouseEvent mapped(event.type(), local, event.globalPosition(), event.button(), event.buttons(),
                     event.modifiers());
  QCoreApplication::sendEvent(line_.get(), &mapped);
}

}  // namespace toolkit::quick
