// The Qt Quick item that shows a list of quads, one scene-graph node each.
#pragma once

#include <QQuickItem>

#include "toolkit/quick/quad.hpp"

namespace toolkit::quick {

class Sheet : public QQuickItem {
public:
  Sheet(QQuickItem* parent, int layer);

  // Asks for a frame only when they differ from those shown, and then touches only the nodes that
  // differ, so the software renderer repaints only those.
  void show(Quads quads, qreal scale);

protected:
  // On the render thread, while the GUI thread waits.
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
  Quads quads_;
};

}  // namespace toolkit::quick
