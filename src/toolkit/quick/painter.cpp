/*
 * Walks the display list in order and appends cropped image quads, so that later shapes lie over
 * earlier ones. Each shape is placed on whole device pixels, its raster is looked up or made, and
 * the part within the primitive's clip is added. Long boxes and shadows are rastered folded and
 * stretched back over their target. The scale, the clip and the quads collected so far are members
 * that paint() sets for the other methods, so these work only during a call to it.
 */
#include "toolkit/quick/painter.hpp"

#include <QtMath>
#include <algorithm>
#include <cmath>

#include "toolkit/quick/rasters.hpp"
#include "toolkit/quick/typesetter.hpp"

namespace toolkit::quick {
namespace {

constexpr qsizetype spare_bytes = 4 << 20;

// Tells apart keys whose other parts could be equal.
enum class Kind { Box, Shadow, Text, Svg, QrCode };

// A long box is rasterised with only its two ends and one pixel between them, which is stretched.
int folded(int length, int end) {
  // With an end of 10, anything over 84 pixels folds to 21: 200 becomes 21, while 84 stays as it
  // is.
  constexpr int worth_folding = 64;
  return length > 2 * end + worth_folding ? 2 * end + 1 : length;
}

// One stretch along one axis: where it lies on the target, and which pixels of the raster fill it.
struct Span {
  int from;
  int length;
  int source_from;
  int source_length;
};

// Undoes folded() along one axis. A length of 200 from 21 pixels gives 10 from the first 10, 180
// from the single pixel at 10, and 10 from the last 10. This relies on a folded length being odd.
std::vector<Span> unfold(int from, int length, int source_length) {
  if (source_length >= length) return {{from, length, 0, length}};
  const int end = source_length / 2;
  return {{from, end, 0, end},
          {from + end, length - 2 * end, end, 1},
          {from + length - end, end, source_length - end, end}};
}

// The sine is near zero for angles of 0 and pi alike. Each row then has one colour, which is what
// allows the width to be folded.
bool is_vertical(const Gradient& gradient) {
  return std::abs(std::sin(gradient.angle)) < 1e-4f;
}

// At most half the shorter side: a radius of 30 on 100x40 pixels becomes 20, so that opposite
// corners do not overlap.
float fitting_radius(float radius, QSize size) {
  return std::min(radius, static_cast<float>(std::min(size.width(), size.height())) / 2);
}

}  // namespace

Painter::Painter(std::function<void()> on_outdated)
    : rasters_(spare_bytes), pictures_(std::move(on_outdated)) {}

Painting Painter::paint(const DisplayList& list, float scale) {
  scale_ = scale;
  Painting painting;
  for (const Primitive& primitive : list) {
    // In force for every quad of this primitive, since add() crops to it.
    clip_ = edges_to_pixels(primitive.clip);
    base::match(
        primitive.shape,
        [&](const shape::Editor&) {
          // What was collected so far lies below the editor, and the emptied list goes on to
          // collect what lies above. The list may hold one editor at most, as a second would
          // replace what was set aside here.
          painting.below_editor = std::exchange(quads_, {});
          painting.editor = &primitive;
        },
        [&](const auto& shape) { paint(shape, primitive.bounds); });
  }
  (painting.editor ? painting.above_editor : painting.below_editor) = std::exchange(quads_, {});
  // Both caches are told only after the last lookup of the frame.
  rasters_.end_frame();
  pictures_.end_frame();
  return painting;
}

// The key must hold everything that affects the raster, because `make` runs only when the key is
// unknown.
template <class Make>
QImage Painter::cached(const CacheKey& key, Make make) {
  if (const QImage* known = rasters_.find(key)) return *known;
  rasters_.store(key, make());
  return *rasters_.find(key);
}

void Painter::paint(const shape::Box& box, const Rect& bounds) {
  // Square boxes may have to meet their neighbours exactly. Rounded ones keep a constant size
  // instead, so their raster is reused while they move.
  const QRect target = box.radius > 0 ? size_to_pixels(bounds) : edges_to_pixels(bounds);
  if (target.isEmpty()) return;
  const float radius = fitting_radius(box.radius * scale_, target.size());
  // Added before the box, so that it lies underneath.
  if (box.shadow.color.a > 0) paint_shadow(box.shadow, bounds, radius);

  Border border = box.border;
  // Whole pixels, and never less than one: a width of 1 at a scale of 1.5 stays 1, and so does 0.5
  // at a scale of 1.
  if (border.width > 0) border.width = std::max(1.0f, std::floor(border.width * scale_));
  const auto* gradient = std::get_if<Gradient>(&box.background);
  const int end = qCeil(std::max(radius, border.width));
  QSize size = target.size();
  // An axis can be folded only if the background does not vary along it: both axes for a plain
  // colour, the width alone for a vertical gradient, neither for other gradients.
  if (!gradient || is_vertical(*gradient)) size.setWidth(folded(size.width(), end));
  if (!gradient) size.setHeight(folded(size.height(), end));
  const QImage image = cached(CacheKey(Kind::Box, size, border, radius, box.background),
                              [&] { return box_image(size, box.background, border, radius); });
  add_stretched(target, image);
}

void Painter::paint_shadow(const Shadow& shadow, const Rect& bounds, float radius) {
  const int blur = std::max(1, qRound(shadow.blur * scale_));
  const QRect target =
      size_to_pixels(bounds.moved(shadow.offset)).adjusted(-blur, -blur, blur, blur);
  // The blur reaches outwards and inwards from the edge, and the corner adds its radius. A blur of
  // 8 and a radius of 4 give an end of 20, so a shadow 300 pixels wide is rastered at 41.
  const int end = 2 * blur + qCeil(radius);
  const QSize size(folded(target.width(), end), folded(target.height(), end));
  const QImage image = cached(CacheKey(Kind::Shadow, size, shadow.color, radius, blur),
                              [&] { return shadow_image(size, shadow.color, radius, blur); });
  add_stretched(target, image);
}

void Painter::paint(const shape::Text& text, const Rect& bounds) {
  if (text.content.empty()) return;
  // The height is left out because the raster does not depend on it.
  const CacheKey key(Kind::Text, text.content, text.style, text.color, text.most_lines,
                     text.centered, bounds.width, scale_);
  const QImage image = cached(key, [&] { return rasterise(text, bounds.width, scale_); });
  const int overhang = text_overhang(text.style, scale_);
  // The raster is larger than the text's bounds by the overhang, so it starts that much further up
  // and left and takes its size from the image.
  add({size_to_pixels(bounds).topLeft() - QPoint(overhang, overhang), image.size()}, image);
}

void Painter::paint(const shape::Picture& picture, const Rect& bounds) {
  const QRect target = size_to_pixels(bounds);
  if (target.isEmpty()) return;
  const QImage image = pictures_.find(*picture.source, target.size(), picture.radius * scale_);
  if (!image.isNull()) return add(target, image);
  // Until there are pixels, a box of the same shape stands in. Its radius is passed unscaled,
  // since painting a box applies the scale.
  paint(shape::Box{.background = *picture.meanwhile, .radius = picture.radius}, bounds);
}

// The source is static, so its address names it.
void Painter::paint(const shape::Svg& svg, const Rect& bounds) {
  const QRect target = size_to_pixels(bounds);
  add(target, cached(CacheKey(Kind::Svg, svg.source.data(), svg.color, target.size()),
                     [&] { return svg_image(target.size(), svg); }));
}

void Painter::paint(const shape::QrCode& code, const Rect& bounds) {
  const QRect target = size_to_pixels(bounds);
  const std::string modules(code.modules->begin(), code.modules->end());
  const CacheKey key(Kind::QrCode, std::string_view(modules), code.dark, code.light, target.size());
  add(target, cached(key, [&] { return qr_image(target.size(), code); }));
}

void Painter::paint(const shape::Strokes& drawing, const Rect& bounds) {
  const QRect target = size_to_pixels(bounds);
  if (last_drawing_.size != target.size() || last_drawing_.strokes != drawing.strokes) {
    QImage image = strokes_image(target.size(), drawing.strokes, scale_,
                                 std::move(last_drawing_.image_before));
    // The image shown until now becomes the spare one, and the older spare was given up to the new
    // drawing. The right side is built before the assignment, so it still reads the old image.
    last_drawing_ = {drawing.strokes, target.size(), std::move(image), last_drawing_.image};
  }
  add(target, last_drawing_.image);
}

// Neighbours meet without a gap, though a size may vary by a pixel with the position.
QRect Painter::edges_to_pixels(const Rect& bounds) const {
  const QPoint corner = size_to_pixels(bounds).topLeft();
  const Point end{bounds.right(), bounds.bottom()};
  // QRect includes its last pixel, hence the subtraction. At a scale of 1.5, a box from 1 to 2
  // covers pixel 2 alone and the next, from 2 to 3, covers pixels 3 and 4.
  return {corner, size_to_pixels({end.x, end.y}).topLeft() - QPoint(1, 1)};
}

// The size is the same wherever it lies, so one raster serves while it scrolls.
QRect Painter::size_to_pixels(const Rect& bounds) const {
  // Halves go up on both sides of zero, so rounding does not change as a shape scrolls past the
  // origin.
  const auto pixels = [this](float length) { return qFloor(length * scale_ + 0.5f); };
  return {pixels(bounds.x), pixels(bounds.y), pixels(bounds.width), pixels(bounds.height)};
}

// Clipping is cropping, so the scene needs no clip nodes.
void Painter::add(const QRect& target, const QImage& image, const QRectF& source) {
  const QRect visible = target & clip_;
  if (target.isEmpty() || visible.isEmpty()) return;
  // Source pixels per target pixel. If a 50 pixel image fills 100 and the clip hides the first 20,
  // the source starts at 10 and is 40 wide.
  const qreal across = source.width() / target.width();
  const qreal down = source.height() / target.height();
  const QRectF cropped(source.x() + (visible.x() - target.x()) * across,
                       source.y() + (visible.y() - target.y()) * down, visible.width() * across,
                       visible.height() * down);
  quads_.push_back({visible, image, cropped});
}

void Painter::add(const QRect& target, const QImage& image) {
  add(target, image, image.rect());
}

void Painter::add_stretched(const QRect& target, const QImage& image) {
  // Up to nine pieces: corners unstretched, edges stretched one way, the middle both ways. Ends of
  // zero length give empty targets, which add() drops.
  for (const Span& y : unfold(target.y(), target.height(), image.height())) {
    for (const Span& x : unfold(target.x(), target.width(), image.width())) {
      add({x.from, y.from, x.length, y.length}, image,
          QRectF(x.source_from, y.source_from, x.source_length, y.source_length));
    }
  }
}

}  // namespace toolkit::quick
