// The window: it hands input to the surface, turns the program's loop, and shows the result.
#pragma once

#include <QQuickWindow>
#include <QTimer>
#include <memory>
#include <string>

#include "toolkit/quick/editor.hpp"
#include "toolkit/quick/painter.hpp"
#include "toolkit/quick/run.hpp"
#include "toolkit/quick/sheet.hpp"
#include "toolkit/quick/typesetter.hpp"
#include "toolkit/surface.hpp"

namespace toolkit::quick {

class MainWindow : public QQuickWindow, private Window {
public:
  MainWindow();

  // Boots the program and opens the window.
  void start(const Boot& boot);

protected:
  bool event(QEvent* event) override;

private:
  void focus(std::string_view input_id) override;
  void select_all(std::string_view input_id) override;
  void snap_to(std::string_view scrollable_id, float offset) override;
  void write_clipboard(std::string_view text) override;
  std::uint64_t raw_id() const override;

  bool take_input(QEvent& event);
  void on_mouse(const QMouseEvent& event);
  void on_wheel(const QWheelEvent& event);
  void on_key(QKeyEvent& event);

  void step();
  bool post_messages();
  void show_view();
  void draw();
  void draw_soon();

  // The tree in the surface refers to the program's state, so it has to go first.
  std::unique_ptr<Application> application_;
  QTimer next_step_;
  Typesetter typesetter_;
  Surface surface_;
  Painter painter_;
  Sheet* below_editor_;
  Editor editor_;
  Sheet* above_editor_;
  std::string to_select_;
  QSize laid_out_for_;
  bool outdated_ = false;
};

}  // namespace toolkit::quick
