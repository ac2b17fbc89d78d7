// Qt's own line editor, laid over the text input that has the focus. It brings selection, the
// clipboard, undo and input methods.
#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/display_list.hpp"

namespace toolkit::quick {

class Editor {
public:
  // An edit starts the timer.
  Editor(QQuickItem* parent, int layer, QTimer& on_edit);

  // Given an Editor shape, or none when no input has the focus.
  void show(const Primitive* primitive, qreal scale);

  // Empty while it is hidden.
  const std::string& input_id() const { return input_id_; }

  // The text, if the user has changed it since it was last shown or taken.
  std::optional<std::string> take_edit();

  void select_all();

  // Returns whether the editor made use of the key.
  bool press(QKeyEvent& event);
  void point(const QMouseEvent& event);

private:
  bool load();
  void set_text(std::string_view text);
  void blink_for_a_while();

  QTimer& on_edit_;
  QTimer end_of_blinking_;
  QQuickItem frame_;
  // Loaded on first use, since QML is needed for nothing else and takes a while to start.
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickItem> line_;
  std::string input_id_;
  std::string text_;
};

}  // namespace toolkit::quick
