// The words of the catalogue's songs, written for it.
#pragma once

#include <vector>

#include "stand_in/records.hpp"

namespace stand_in {

// In the language of the title, at whole hundredths of a second.
std::vector<LyricLine> lyric_lines(const Track& track);

}  // namespace stand_in
