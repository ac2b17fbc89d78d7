// Turning the text of lyrics into lines. Both functions take any bytes, and give no lines for a
// text without words.
#pragma once

#include <string_view>
#include <vector>

#include "ym_api/listening.hpp"

namespace ym_api {

// The timed lines of an LRC text, ordered by time. A text without any gives its untimed lines.
std::vector<LyricLine> parse_lrc(std::string_view text);

// Untimed lines. Empty ones part the verses, and are kept except at the ends.
std::vector<LyricLine> parse_plain_lyrics(std::string_view text);

}  // namespace ym_api
