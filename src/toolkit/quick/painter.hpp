// Turns a display list into quads. Each shape is rasterised once, at the screen's resolution.
#pragma once

#include <functional>
#include <vector>

#include "toolkit/display_list.hpp"
#include "toolkit/quick/cache.hpp"
#include "toolkit/quick/pictures.hpp"
#include "toolkit/quick/quad.hpp"

namespace toolkit::quick {

// Qt's text editor is an item of its own, which has to lie between the rest.
struct Painting {
  Quads below_editor;
  const Primitive* editor = nullptr;
  Quads above_editor;
};

class Painter {
public:
  // `on_outdated` asks for painting again, because an image has been decoded.
  explicit Painter(std::function<void()> on_outdated);

  // `scale` is device pixels per logical pixel.
  Painting paint(const DisplayList& list, float scale);

private:
  struct Drawing {
    std::vector<Stroke> strokes;
    QSize size;
    QImage image;
    QImage image_before;  // The scene has let go of it by the next frame.
  };

  void paint(const shape::Box& box, const Rect& bounds);
  void paint(const shape::Text& text, const Rect& bounds);
  void paint(const shape::Picture& picture, const Rect& bounds);
  void paint(const shape::Svg& svg, const Rect& bounds);
  void paint(const shape::QrCode& code, const Rect& bounds);
  void paint(const shape::Strokes& drawing, const Rect& bounds);
  void paint_shadow(const Shadow& shadow, const Rect& bounds, float radius);

  template <class Make>
  QImage cached(const CacheKey& key, Make make);

  QRect edges_to_pixels(const Rect& bounds) const;
  QRect size_to_pixels(const Rect& bounds) const;
  void add(const QRect& target, const QImage& image, const QRectF& source);
  void add(const QRect& target, const QImage& image);
  void add_stretched(const QRect& target, const QImage& image);

  ImageCache rasters_;
  Pictures pictures_;
  Drawing last_drawing_;  // An animation would flush the cache.
  float scale_ = 1;
  QRect clip_;
  Quads quads_;
};

}  // namespace toolkit::quick
