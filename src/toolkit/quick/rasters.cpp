/*
 * Paints boxes, shadows, SVGs, QR codes, strokes and rounded pictures into premultiplied images.
 * Apart from pictures handed back unchanged and spare memory used again, each canvas comes from
 * `blank_image`, so it is transparent and never null. Boxes, SVGs and round corners go through
 * QPainter, while shadows and strokes are computed pixel by pixel. Nothing is kept between calls.
 */
#include "toolkit/quick/rasters.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

#include "base/match.hpp"
#include "toolkit/quick/convert.hpp"

namespace toolkit::quick {
namespace {

constexpr int longest_side = 8192;
// The light margin on each side of a QR code, counted in modules.
constexpr int quiet_modules = 2;

QRgb* line_of(QImage& image, int y) {
  return reinterpret_cast<QRgb*>(image.scanLine(y));
}

// A premultiplied pixel times `share` / 256, two components at a time.
QRgb faded(QRgb pixel, unsigned share) {
  // Every second component is masked out to leave 16 bits for each product: 255 * 256 still fits,
  // so `share` must not exceed 256. A component of 200 with a share of 128 becomes 100.
  constexpr QRgb alternate = 0x00FF00FF;
  return ((pixel & alternate) * share >> 8 & alternate) |
         ((pixel >> 8 & alternate) * share & ~alternate);
}

QRgb faded(QRgb pixel, float share) {
  return faded(pixel, static_cast<unsigned>(share * 256 + 0.5f));
}

QPainterPath rounded(const QRectF& rect, qreal radius) {
  // The radius ends between 0 and half the shorter side. The inner `max` matters when a border is
  // wider than half the box: the rectangle's width is then negative, and `clamp` must not get an
  // upper bound below its lower one.
  radius = std::clamp(radius, 0.0, std::max(0.0, std::min(rect.width(), rect.height()) / 2));
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

// As in CSS, the gradient's ends pass through two opposite corners.
QBrush gradient_brush(const Gradient& gradient, const QRectF& rect) {
  // Angle 0 points up, since y grows downwards, and a quarter turn points right.
  const QPointF direction(std::sin(gradient.angle), -std::cos(gradient.angle));
  const qreal length =
      std::abs(rect.width() * direction.x()) + std::abs(rect.height() * direction.y());
  QLinearGradient ramp(rect.center() - direction * length / 2,
                       rect.center() + direction * length / 2);
  for (const ColorStop& stop : gradient.stops) ramp.setColorAt(stop.offset, to_qt(stop.color));
  return ramp;
}

// Covers `from` to `to` of one column, pixel by pixel in proportion.
void cover_column(QImage& image, int x, float from, float to, QRgb color) {
  const int stride = static_cast<int>(image.bytesPerLine() / sizeof(QRgb));
  QRgb* const column = line_of(image, 0) + x;
  from = std::max(from, 0.0f);
  to = std::min(to, static_cast<float>(image.height()));
  // Written this way round so that a NaN bound also ends here, before it is converted to a row
  // number.
  if (!(from < to)) return;
  for (int y = static_cast<int>(from); static_cast<float>(y) < to; ++y) {
    const auto top = static_cast<float>(y);
    // The part of this row that is covered: from 2.25 to 4.5, row 2 gets 0.75, row 3 gets 1 and
    // row 4 gets 0.5.
    const QRgb ink = faded(color, std::min(to, top + 1) - std::max(from, top));
    QRgb& pixel = column[y * stride];
    // Source-over for premultiplied pixels. Under opaque ink 1/256 of the old pixel remains, which
    // is cut to zero, so no component's sum passes 255.
    pixel = ink + faded(pixel, 256u - static_cast<unsigned>(qAlpha(ink)));
  }
}

// A stroke is a function of x, so each column holds one stretch of it. QPainter's general stroker
// is too slow to animate.
void draw_stroke(QImage& image, const Stroke& stroke, float scale) {
  const QRgb color = qPremultiply(to_qt(stroke.color).rgba());
  const auto column_at = [&](float x) { return std::clamp(qRound(x * scale), 0, image.width()); };
  for (std::size_t index = 1; index < stroke.points.size(); ++index) {
    const Point from = stroke.points[index - 1];
    const Point to = stroke.points[index];
    // Points have to run from left to right. A segment that goes straight up or back covers no
    // column, so its slope is never used.
    const float slope = (to.y - from.y) / (to.x - from.x);
    // Half the stroke's thickness measured vertically, which grows with the slope: a width of 2 at
    // slope 1 reaches 1.41 up and down at scale 1.
    const float reach = stroke.width * scale * std::sqrt(1 + slope * slope) / 2;
    // The end column is left to the next segment; otherwise translucent strokes would be darker at
    // each joint.
    for (int x = column_at(from.x), end = column_at(to.x); x < end; ++x) {
      const float y = from.y * scale + slope * (static_cast<float>(x) + 0.5f - from.x * scale);
      cover_column(image, x, y - reach, y + reach, color);
    }
  }
}

}  // namespace

QImage blank_image(QSize size) {
  QImage image(size.boundedTo({longest_side, longest_side}).expandedTo({1, 1}),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(0);
  return image;
}

QImage box_image(QSize size, const Background& background, const Border& border, float radius) {
  QImage image = blank_image(size);
  const QRectF rect = image.rect();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath outline = rounded(rect, radius);
  painter.fillPath(outline, base::match(
                                background, [](Color color) { return QBrush(to_qt(color)); },
                                [&](const Gradient& ramp) { return gradient_brush(ramp, rect); }));
  if (const qreal width = border.width; width > 0) {
    // The path now holds both outlines, and its default odd-even rule fills only the ring between
    // them. The inner radius shrinks by the border's width to keep the ring even around the
    // corners.
    outline.addPath(rounded(rect.adjusted(width, width, -width, -width), radius - width));
    painter.fillPath(outline, to_qt(border.color));
  }
  return image;
}

// Fades smoothly with the distance from the box's outline, from `blur` inside to `blur` outside.
QImage shadow_image(QSize size, Color color, float radius, int blur) {
  QImage image = blank_image(size);
  const QRgb full = qPremultiply(to_qt(color).rgba());
  const auto reach = static_cast<float>(blur);
  // How far a pixel's centre lies beyond the straight part of a side, negative alongside it. With
  // length 100, blur 10 and radius 5, the straight part ends 35 from the middle, so pixel 0 gives
  // 14.5, which is 9.5 outside the box.
  const auto past_straight = [&](int at, int length) {
    const float half = static_cast<float>(length) / 2;
    return std::abs(static_cast<float>(at) + 0.5f - half) - (half - reach - radius);
  };
  for (int y = 0; y < image.height(); ++y) {
    QRgb* const line = line_of(image, y);
    const float dy = past_straight(y, image.height());
    for (int x = 0; x < image.width(); ++x) {
      const float dx = past_straight(x, image.width());
      const float distance = (dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max(dx, dy)) - radius;
      // 1 at `blur` inside the outline, 0.5 on it and 0 at `blur` outside. The cubic below
      // flattens both ends, so the shadow has no visible edge.
      const float depth = std::clamp(0.5f - distance / (2 * reach), 0.0f, 1.0f);
      line[x] = faded(full, depth * depth * (3 - 2 * depth));
    }
  }
  return image;
}

QImage svg_image(QSize size, const shape::Svg& svg) {
  QImage image = blank_image(size);
  QPainter painter(&image);
  QSvgRenderer renderer(borrow_bytes(svg.source));
  renderer.setAspectRatioMode(Qt::KeepAspectRatio);
  renderer.render(&painter);
  // Keeps only the coverage of what was drawn and replaces its colours by the one asked for.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(image.rect(), to_qt(svg.color));
  return image;
}

// Each module takes whole pixels, since scanners read hard edges best.
QImage qr_image(QSize size, const shape::QrCode& code) {
  // The modules are a square stored row by row: 441 of them give a side of 21, and an image of 25
  // with the margins.
  const int side = static_cast<int>(std::sqrt(code.modules->size()));
  QImage modules = blank_image({side + 2 * quiet_modules, side + 2 * quiet_modules});
  modules.fill(to_qt(code.light));
  for (int index = 0; index < side * side; ++index) {
    if (!(*code.modules)[index]) continue;
    modules.setPixelColor(quiet_modules + index % side, quiet_modules + index / side,
                          to_qt(code.dark));
  }
  return modules.scaled(size);
}

QImage strokes_image(QSize size, const std::vector<Stroke>& strokes, float scale, QImage spare) {
  // Memory that another image still shares would be copied on writing, so it is not reused; the
  // caller has to move its own reference in.
  const bool reusable = spare.size() == size && spare.isDetached();
  if (reusable) spare.fill(Qt::transparent);
  QImage image = reusable ? std::move(spare) : blank_image(size);
  for (const Stroke& stroke : strokes) draw_stroke(image, stroke, scale);
  return image;
}

QImage with_round_corners(const QImage& image, float radius) {
  if (radius <= 0) return image;
  QImage result = blank_image(image.size());
  QPainter painter(&result);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(rounded(result.rect(), radius), image);
  return result;
}

}  // namespace toolkit::quick
