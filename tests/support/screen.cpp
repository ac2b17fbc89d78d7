/*
 * Answers questions about a view by reading the primitives that a toolkit surface would draw, so
 * no window or font is needed. Each query asks the surface for its display list again and so
 * reflects the latest tree and input. Text is measured by a fixed rule, which makes widths and
 * line breaks predictable, and the same rule decides later whether a text was elided.
 */
#include "support/screen.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/text.hpp"

namespace test_support {
namespace {

using namespace toolkit;

constexpr float tolerance = 0.01f;

float line_width(std::string_view text, const TextStyle& style) {
  // Ten characters at size 14 are 70 wide.
  return static_cast<float>(base::characters(text).size()) * style.size / 2;
}

// Breaks lines anywhere, not only between words.
class EvenMeasurer : public TextMeasurer {
public:
  Size measure(std::string_view text, const TextStyle& style, float width) override {
    const float whole = line_width(text, style);
    // A text 70 wide in a room of 30 takes 3 lines. An empty one still takes a line, and the lower
    // bound of 1 on the width prevents a division by zero.
    const float lines = std::max(1.0f, std::ceil(whole / std::max(width, 1.0f)));
    return {std::min(whole, width), lines * style.size * style.line_height};
  }
};

// The measurer has no state, so one instance can serve all screens.
TextMeasurer& even_measurer() {
  static EvenMeasurer measurer;
  return measurer;
}

bool is_clipped(const Primitive& primitive) {
  // Only the size is compared, which is enough because an intersection can't be larger than the
  // bounds. The tolerance absorbs rounding in the layout.
  const Rect seen = intersection(primitive.bounds, primitive.clip);
  return seen.width < primitive.bounds.width - tolerance ||
         seen.height < primitive.bounds.height - tolerance;
}

std::string edited_text(const shape::Editor& editor) {
  if (!editor.password) return std::string(editor.value);
  std::string mask;
  // One mask for each character rather than each byte, so the length matches what a user typed.
  for (auto left = base::characters(editor.value).size(); left > 0; --left) mask += password_mask;
  return mask;
}

}  // namespace

ScreenContent::ScreenContent(Element root, Size size) : size_(size), surface_(even_measurer()) {
  show(std::move(root));
}

void ScreenContent::show(Element root) {
  surface_.show(std::move(root), size_);
}

void ScreenContent::show(Element root, Size size) {
  // Kept for later calls that give no size.
  size_ = size;
  show(std::move(root));
}

std::vector<ShownText> ScreenContent::shown_texts() {
  std::vector<ShownText> shown;
  for (const Primitive& primitive : surface_.display_list()) {
    const Rect& bounds = primitive.bounds;
    if (const auto* text = std::get_if<shape::Text>(&primitive.shape)) {
      // The room of all permitted lines together. At size 14, 30 characters need 210, so two lines
      // of 100 elide them.
      const float room = bounds.width * static_cast<float>(text->most_lines);
      const bool elided = line_width(text->content, text->style) > room + tolerance;
      shown.push_back({std::string(text->content), bounds, text->style, text->color,
                       elided || is_clipped(primitive)});
    } else if (const auto* editor = std::get_if<shape::Editor>(&primitive.shape)) {
      // `cut` stays false for editors, even when they are partly clipped.
      shown.push_back({edited_text(*editor), bounds, editor->style, editor->color});
    }
  }
  // An empty input therefore shows no text of its own, though its placeholder may appear as
  // another.
  std::erase_if(shown, [](const ShownText& one) { return one.text.empty(); });
  return shown;
}

std::vector<std::string> ScreenContent::texts() {
  std::vector<std::string> texts;
  for (ShownText& shown : shown_texts()) texts.push_back(std::move(shown.text));
  return texts;
}

std::vector<ShownIcon> ScreenContent::icons(std::string_view svg) {
  std::vector<ShownIcon> shown;
  for (const Primitive& primitive : surface_.display_list()) {
    const auto* icon = std::get_if<shape::Svg>(&primitive.shape);
    if (icon && icon->source == svg) shown.push_back({primitive.bounds, icon->color});
  }
  return shown;
}

bool ScreenContent::shows(std::string_view text) {
  return std::ranges::count(texts(), text) > 0;
}

ShownText ScreenContent::text(std::string_view text, std::size_t occurrence) {
  std::string all;
  for (const ShownText& shown : shown_texts()) {
    // The count goes down only on a match, as `&&` stops before it otherwise: `occurrence` 1 skips
    // the first match and returns the second.
    if (shown.text == text && occurrence-- == 0) return shown;
    all += " [" + shown.text + "]";
  }
  throw std::runtime_error("[" + std::string(text) + "] is not among the texts shown:" + all);
}

ShownIcon ScreenContent::icon(std::string_view svg, std::size_t occurrence) {
  const auto shown = icons(svg);
  if (occurrence < shown.size()) return shown[occurrence];
  throw std::runtime_error("shown " + std::to_string(shown.size()) + " times: " + std::string(svg));
}

std::optional<shape::Box> ScreenContent::box_at(Point point) {
  std::optional<shape::Box> topmost;
  for (const Primitive& primitive : surface_.display_list()) {
    const auto* box = std::get_if<shape::Box>(&primitive.shape);
    // Later primitives are drawn over earlier ones, so the last match wins. Clipped parts don't
    // count, but rounded corners do, since the bounds are rectangles.
    if (box && intersection(primitive.bounds, primitive.clip).contains(point)) topmost = *box;
  }
  return topmost;
}

}  // namespace test_support
