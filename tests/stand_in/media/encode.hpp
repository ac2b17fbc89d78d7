// Turns samples into an audio file, by the ffmpeg command.
#pragma once

#include <string>
#include <string_view>

#include "stand_in/records.hpp"

namespace stand_in {

// As the service names it.
std::string_view codec_name(Format format);
bool is_lossless(Format format);

// The same bytes every time. Throws std::runtime_error when the command fails.
std::string encode(const Samples& samples, Format format, int bitrate_kbps);

}  // namespace stand_in
