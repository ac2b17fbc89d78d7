// Shapes drawn into images. Every length here is in device pixels, and every function may be called
// on any thread.
#pragma once

#include <QImage>
#include <string_view>
#include <vector>

#include "toolkit/display_list.hpp"

namespace toolkit::quick {

// Transparent, and cut down to what every renderer takes as a texture.
QImage blank_image(QSize size);

QImage box_image(QSize size, const Background& background, const Border& border, float radius);

// The size includes a margin of `blur` around the box that casts the shadow.
QImage shadow_image(QSize size, Color color, float radius, int blur);

QImage svg_image(QSize size, const shape::Svg& svg);
QImage qr_image(QSize size, const shape::QrCode& code);

// Of the strokes enlarged by `scale`. It takes the memory of `spare` if it can, because fresh pages
// for each frame of a large animation would cost more than drawing it.
QImage strokes_image(QSize size, const std::vector<Stroke>& strokes, float scale, QImage spare);

QImage with_round_corners(const QImage& image, float radius);

}  // namespace toolkit::quick
