// The toolkit's values as Qt's.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QString>
#include <string_view>

#include "toolkit/appearance.hpp"

namespace toolkit::quick {

inline QColor to_qt(Color color) {
  const auto unit = [](float component) { return std::clamp(component, 0.0f, 1.0f); };
  return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

inline QSizeF to_qt(Size size) {
  return {size.width, size.height};
}

inline QRectF to_qt(const Rect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

inline QString to_qt(std::string_view text) {
  return QString::fromUtf8(text.data(), std::ssize(text));
}

// Does not copy: the bytes must outlive the result.
inline QByteArray borrow_bytes(std::string_view bytes) {
  return QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
}

}  // namespace toolkit::quick
