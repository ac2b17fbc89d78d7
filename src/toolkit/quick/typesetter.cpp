/*
 * Measures texts and draws them into images. Both go through `Paragraph`, which breaks the text
 * into lines on construction and shortens it if there are too many, so a measured size matches
 * what is drawn later. Inside it, layout lengths are enlarged, and they are divided by
 * `enlargement` on the way out. Measured sizes are cached by text, style and width.
 */
#include "toolkit/quick/typesetter.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "toolkit/quick/convert.hpp"
#include "toolkit/quick/rasters.hpp"

namespace toolkit::quick {
namespace {

// Qt rounds font sizes to whole pixels, so text is set at twice its size and drawn at half.
constexpr float enlargement = 2;

// Keeps a text that was measured to fit from being cut by a rounding error.
constexpr float slack = 0.05f;

// A text broken into lines, each with its baseline at zero.
class Paragraph {
public:
  Paragraph(std::string_view text, const TextStyle& style, float width, int most_lines)
      : line_height_(style.size * style.line_height), room_((width + slack) * enlargement) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    option.setWrapMode(most_lines > 1 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                      : QTextOption::NoWrap);
    layout_.setTextOption(option);
    layout_.setFont(make_font(style.font, style.size * enlargement));
    layout_.setCacheEnabled(true);

    QString characters = to_qt(text).remove('\r').replace('\t', ' ');
    break_lines(characters.replace('\n', most_lines > 1 ? QChar::LineSeparator : QChar::Space));
    // Too many lines, or a single unwrapped line that is too wide. With an infinite width the
    // second never happens.
    if (layout_.lineCount() > most_lines || (most_lines == 1 && width_ > room_)) {
      elide_from(layout_.lineAt(most_lines - 1).textStart());
    }
  }

  Size size() const {
    // Rounds up unless the excess is within the slack: an enlarged width of 200.06 gives 100, and
    // a paragraph given 100 has room for 200.1.
    return {std::ceil(width_ / enlargement - slack),
            static_cast<float>(layout_.lineCount()) * line_height_};
  }

  void draw(QPainter& painter, float first_baseline, float scale, bool centered) const {
    painter.scale(scale / enlargement, scale / enlargement);
    for (int index = 0; index < layout_.lineCount(); ++index) {
      // Baselines fall on whole device pixels. At scale 1.5 a baseline of 15 would be at 22.5 and
      // moves to 23, which is converted back to enlarged units below.
      const float y =
          std::round((first_baseline + static_cast<float>(index) * line_height_) * scale);
      const QTextLine line = layout_.lineAt(index);
      // Centred within the widest line, not within the width that was allowed.
      const qreal x = centered ? (width_ - line.naturalTextWidth()) / 2 : 0;
      line.draw(&painter, {x, y / scale * enlargement - line.ascent()});
    }
  }

private:
  void elide_from(int line_start) {
    // All that is left of the text is joined into one line, so that the ellipsis stands for
    // everything dropped.
    const QString rest = layout_.text().mid(line_start).replace(QChar::LineSeparator, ' ');
    QString kept = layout_.text().left(line_start);
    // Fixes the break where wrapping had put it; otherwise the shortened line could partly move up
    // into the one before.
    if (!kept.isEmpty() && !kept.endsWith(QChar::LineSeparator)) kept += QChar::LineSeparator;
    break_lines(kept + QFontMetricsF(layout_.font()).elidedText(rest, Qt::ElideRight, room_));
  }

  void break_lines(const QString& characters) {
    width_ = 0;
    layout_.setText(characters);
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
      line.setLineWidth(room_);
      width_ = std::max(width_, static_cast<float>(line.naturalTextWidth()));
    }
    layout_.endLayout();
  }

  QTextLayout layout_;
  float line_height_;
  float room_;  // Enlarged, as is the width.
  float width_ = 0;
};

}  // namespace

QFont make_font(const Font& font, float pixel_size) {
  QFont made;
  if (!font.family.empty()) made.setFamily(to_qt(font.family));
  made.setWeight(static_cast<QFont::Weight>(font.weight));
  // With the enlargement, a size of 13.4 arrives as 26.8 and becomes 27, so the text is drawn at
  // 13.5 instead of 13.
  made.setPixelSize(qRound(pixel_size));
  made.setHintingPreference(QFont::PreferNoHinting);
  made.setStyleStrategy(QFont::NoSubpixelAntialias);
  return made;
}

// The font's own height is centred in the line, whichever fonts the text falls back to.
float baseline(const TextStyle& style) {
  const QFontMetricsF metrics(make_font(style.font, style.size * enlargement));
  const auto above_middle = static_cast<float>(metrics.ascent() - metrics.descent()) / enlargement;
  // Half the line plus half of ascent less descent. For a line of 30, an ascent of 18 and a
  // descent of 6 this gives 21, with 3 free above and below.
  return (style.size * style.line_height + above_middle) / 2;
}

int text_overhang(const TextStyle& style, float scale) {
  // A margin for glyphs that reach outside their line, in whole pixels: size 16 at scale 1.5 gets
  // 6.
  return qCeil(style.size * scale / 4);
}

QImage rasterise(const shape::Text& text, float width, float scale) {
  const Paragraph paragraph(text.content, text.style, width, text.most_lines);
  const int overhang = text_overhang(text.style, scale);
  const Size size = paragraph.size();
  QImage image = blank_image(
      {qCeil(size.width * scale) + 2 * overhang, qCeil(size.height * scale) + 2 * overhang});
  QPainter painter(&image);
  // Moves by whole pixels, before `draw` scales the painter, so the rounded baselines stay on
  // whole pixels.
  painter.translate(overhang, overhang);
  painter.setPen(to_qt(text.color));
  paragraph.draw(painter, baseline(text.style), scale, text.centered);
  return image;
}

Size Typesetter::measure(std::string_view text, const TextStyle& style, float width) {
  const CacheKey key(text, style, width);
  if (const Size* known = sizes_.object(key)) return *known;
  // An infinite width asks for the text on one line; a finite one lets it wrap into as many as it
  // needs.
  const int most_lines = std::isfinite(width) ? std::numeric_limits<int>::max() : 1;
  const Size size = Paragraph(text, style, width, most_lines).size();
  sizes_.insert(key, new Size(size));
  return size;
}

}  // namespace toolkit::quick
