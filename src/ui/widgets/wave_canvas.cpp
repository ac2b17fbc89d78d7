/*
 * Computes a set of wavy strokes as lists of points, from a size, a phase and an energy. Nothing
 * is kept between calls, so motion comes from the caller passing a new phase. A stroke's rank
 * alone sets it apart from the others.
 */
#include "ui/widgets/wave_canvas.hpp"

#include <cmath>
#include <numbers>

namespace ui {
namespace {

using namespace toolkit;

constexpr int stroke_count = 14;
constexpr float segment_width = 6;

// A slow swell, with a quicker ripple that runs against it.
Stroke wave_stroke(const WaveCanvas& wave, Size size, float rank) {
  // Over ranks 0 to 13 the middle line moves from 22% to about 58% of the height, and the strength
  // below from 0.08 to about 0.59.
  const float base = size.height * (0.22f + 0.028f * rank);
  const float amplitude = wave.energy * size.height * (0.05f + 0.006f * rank);
  const float frequency = 1.6f + 0.09f * rank;
  const float phase = 0.5f * rank + wave.phase * (0.35f + 0.02f * rank);
  const float strength = 0.08f + 0.55f * rank / stroke_count;

  Stroke stroke{.width = 1 + 0.08f * rank,
                .color = with_alpha(wave.color, wave.color.a * strength)};
  // Rounded up so that the last point reaches the right edge: a width of 100 gives 17 segments,
  // ending at 102.
  const auto segments = static_cast<std::size_t>(std::ceil(size.width / segment_width));
  stroke.points.reserve(segments + 1);
  for (std::size_t step = 0; step <= segments; ++step) {
    const float x = static_cast<float>(step) * segment_width;
    const float angle = std::numbers::pi_v<float> * x / size.width;
    const float swell = std::sin(angle * frequency + phase);
    const float ripple = 0.35f * std::sin(4.2f * angle - 0.7f * phase);
    stroke.points.push_back({x, base + amplitude * (swell + ripple)});
  }
  return stroke;
}

}  // namespace

std::vector<Stroke> wave_visual(const WaveCanvas& wave, Size size) {
  std::vector<Stroke> strokes;
  for (int rank = 0; rank < stroke_count; ++rank) {
    strokes.push_back(wave_stroke(wave, size, static_cast<float>(rank)));
  }
  return strokes;
}

}  // namespace ui
