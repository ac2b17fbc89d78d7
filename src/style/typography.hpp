// The four faces, and the texts set in them.
#pragma once

#include <string_view>

#include "style/theme.hpp"
#include "toolkit/content.hpp"

namespace style {

inline constexpr float tight_lines = 1.3f;
inline constexpr float loose_lines = 1.45f;

constexpr toolkit::TextStyle regular(float size, float line_height = tight_lines) {
  return {{"Onest", 400}, size, line_height};
}
constexpr toolkit::TextStyle medium(float size, float line_height = tight_lines) {
  return {{"Onest", 500}, size, line_height};
}
constexpr toolkit::TextStyle semibold(float size, float line_height = tight_lines) {
  return {{"Onest", 600}, size, line_height};
}
constexpr toolkit::TextStyle display(float size, float line_height = tight_lines) {
  return {{"Unbounded", 600}, size, line_height};
}

// One line, elided where it does not fit. Without a colour it has that of the button or container
// around it.
toolkit::Text label(std::string_view content, toolkit::TextStyle style);
toolkit::Text label(std::string_view content, toolkit::TextStyle style, toolkit::Color color);

// Running text, which wraps.
toolkit::Text paragraph(std::string_view content, float size, toolkit::Color color);

toolkit::Text page_title(const AppPalette& palette, std::string_view title);
toolkit::Text section_title(const AppPalette& palette, std::string_view title);
// The small heading over a list.
toolkit::Text section_label(const AppPalette& palette, std::string_view title);
toolkit::Text note_text_view(const AppPalette& palette, std::string_view note);

}  // namespace style
