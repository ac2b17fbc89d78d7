/*
 * Turns encoded bytes into premultiplied pixels of exactly the size asked for. Format and
 * dimensions are checked before any pixels are decoded; the image is then, if it asks for a blur,
 * resized to a square and blurred, and last cut to the target's proportions and scaled. A failed
 * read ends the path with a null image.
 */
#include "toolkit/quick/decode.hpp"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cmath>

#include "toolkit/quick/convert.hpp"

namespace toolkit::quick {
namespace {

constexpr int longest_side = 4096;

QImage read(std::string_view encoded) {
  // Qt would otherwise offer the bytes to every decoder that is installed.
  const char* format = image_format(encoded);
  if (!format) return {};
  QByteArray bytes = borrow_bytes(encoded);
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  // The size comes from the header, so an oversized image is refused before memory is taken for
  // its pixels. An unreadable header gives an invalid size, which counts as empty.
  const QSize size = reader.size();
  if (size.isEmpty() || std::max(size.width(), size.height()) > longest_side) return {};
  return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Blurs along the rows and writes them as columns, so that twice is the whole blur.
QImage blur_and_transpose(const QImage& image, float sigma) {
  constexpr int components = 4;
  // A sigma of 2 reaches 6 pixels each way, 13 samples in all. Past an edge, the clamp below
  // repeats the edge pixel.
  const int reach = qCeil(3 * sigma);
  QImage result(image.size().transposed(), image.format());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      float sums[components] = {};
      float total = 0;
      for (int step = -reach; step <= reach; ++step) {
        const float weight = std::exp(static_cast<float>(-step * step) / (2 * sigma * sigma));
        const uchar* pixel =
            image.constScanLine(y) + components * std::clamp(x + step, 0, image.width() - 1);
        for (int part = 0; part < components; ++part) sums[part] += weight * pixel[part];
        total += weight;
      }
      uchar* pixel = result.scanLine(x) + components * y;
      for (int part = 0; part < components; ++part) pixel[part] = qRound(sums[part] / total);
    }
  }
  return result;
}

QImage resized(const QImage& image, QSize size) {
  return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Cutting first keeps a long thin image from being enlarged to gigabytes.
QImage covering(const QImage& image, QSize size) {
  // The largest area of the target's shape that fits in the image: 100x100, cut from x = 150, for
  // a 400x100 image and a 50x50 target. A very thin shape could round to zero, hence the minimum
  // of 1.
  const QSize kept = size.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
  const QPoint corner((image.width() - kept.width()) / 2, (image.height() - kept.height()) / 2);
  return resized(kept == image.size() ? image : image.copy(QRect(corner, kept)), size);
}

}  // namespace

QImage decode(const Image& image, QSize size) {
  QImage pixels = read(image.encoded().view());
  if (pixels.isNull()) return {};
  if (const auto& blur = image.blur()) {
    pixels = resized(pixels, {blur->side, blur->side});
    pixels = blur_and_transpose(blur_and_transpose(pixels, blur->sigma), blur->sigma);
  }
  return covering(pixels, size);
}

}  // namespace toolkit::quick
