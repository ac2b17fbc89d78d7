// Measuring and drawing text with Qt's shaper.
#pragma once

#include <QFont>
#include <QImage>

#include "toolkit/quick/cache.hpp"
#include "toolkit/widget.hpp"

namespace toolkit::quick {

// Unhinted, so that a text is as wide at every scale.
QFont make_font(const Font& font, float pixel_size);

// From the top of a line to its baseline.
float baseline(const TextStyle& style);

// How far glyphs may reach beyond their line, in device pixels.
int text_overhang(const TextStyle& style, float scale);

// The text as it looks in bounds of that width, with the overhang around it.
QImage rasterise(const shape::Text& text, float width, float scale);

class Typesetter : public TextMeasurer {
public:
  Size measure(std::string_view text, const TextStyle& style, float width) override;

private:
  static constexpr qsizetype remembered_texts = 2000;

  QCache<CacheKey, Size> sizes_{remembered_texts};
};

}  // namespace toolkit::quick
