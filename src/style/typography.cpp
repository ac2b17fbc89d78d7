/*
 * Every helper here ends in the plain `label`, which copies the characters into a string of its
 * own, so a caller's view need not outlive the call.
 */
#include "style/typography.hpp"

#include <string>

namespace style {

using namespace toolkit;

Text label(std::string_view content, TextStyle style) {
  return text(std::string(content), style);
}

Text label(std::string_view content, TextStyle style, Color color) {
  return label(content, style).color(color);
}

Text paragraph(std::string_view content, float size, Color color) {
  // Wrapped lines get the looser spacing: at size 14 a line is 14 × 1.45 = 20.3 high, against 18.2
  // by default.
  return label(content, regular(size, loose_lines), color).wrap();
}

Text page_title(const AppPalette& palette, std::string_view title) {
  return label(title, display(30), palette.text);
}

Text section_title(const AppPalette& palette, std::string_view title) {
  return label(title, semibold(19), palette.text);
}

Text section_label(const AppPalette& palette, std::string_view title) {
  return label(title, medium(12.5), palette.text_muted);
}

Text note_text_view(const AppPalette& palette, std::string_view note) {
  return paragraph(note, 14, palette.text_muted);
}

}  // namespace style
