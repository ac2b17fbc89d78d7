// The drifting lines behind the title of My Wave.
#pragma once

#include <vector>

#include "toolkit/content.hpp"

namespace ui {

struct WaveCanvas {
  toolkit::Color color;
  float phase = 0;
  float energy = 1;  // scales the height of the waves
};

// From the faintest stroke, at the top, to the strongest.
std::vector<toolkit::Stroke> wave_visual(const WaveCanvas& wave, toolkit::Size size);

}  // namespace ui
