// The one thing that is drawn: a part of an image, on whole device pixels. Every renderer draws it
// alike, which is not so of shaders, paths or glyphs.
#pragma once

#include <QImage>
#include <QRect>
#include <vector>

namespace toolkit::quick {

struct Quad {
  QRect target;
  // Always with an alpha channel: at a scale above 1, the software renderer leaves seams along
  // whatever it takes to be opaque.
  QImage image;
  QRectF source;

  // Compares images by identity.
  bool operator==(const Quad& other) const {
    return target == other.target && image.cacheKey() == other.image.cacheKey() &&
           source == other.source;
  }
};

using Quads = std::vector<Quad>;

}  // namespace toolkit::quick
