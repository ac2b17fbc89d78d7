// The lyrics of a track, following playback where they are synchronised.
#pragma once

#include <string_view>

#include "style/theme.hpp"
#include "toolkit/element.hpp"
#include "ym_api/listening.hpp"

namespace ui {

toolkit::Element lyrics_view(const style::AppPalette& palette, const ym_api::Lyrics& lyrics,
                             ym_api::Duration position);

// A note stands for an empty line.
std::string_view lyric_text(const ym_api::LyricLine& line);

}  // namespace ui
