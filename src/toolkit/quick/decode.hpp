// Turning an image's bytes, which come from the network, into pixels. For any thread.
#pragma once

#include <QImage>

#include "toolkit/image.hpp"

namespace toolkit::quick {

// Scaled to cover the size, and cut to it. Null for a corrupt or enormous image, or another format
// than PNG, JPEG and WebP.
QImage decode(const Image& image, QSize size);

}  // namespace toolkit::quick
