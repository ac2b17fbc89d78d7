// The texts, cover addresses and placeholder colours that views derive from display records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ym_api/account.hpp"
#include "ym_api/listening.hpp"
#include "ym_api/summaries.hpp"

namespace ym_api {

std::string artists_line(const std::vector<ArtistRef>& artists);
std::string track_display_title(const TrackSummary& track);
std::string album_display_title(const AlbumSummary& album);
std::string_view album_kind_label(AlbumKind kind);
std::string codec_label(const Stream& stream);

// How the service addresses a track: its id, with its album's after a colon.
std::string track_key(const TrackSummary& track);

// The address of a square image with sides of `size` pixels; none without a template.
std::optional<std::string> cover_url_sized(const CoverUri& uri, int size);

// The two hues of a placeholder cover, in degrees.
struct Hues {
  float first = 0;
  float second = 0;
};
Hues placeholder_hues(std::uint64_t seed);
Hues placeholder_hues(const TrackSummary& track);

// One character, in UTF-8.
std::string placeholder_initial(const AccountSummary& account);

std::vector<StationSummary> stations_without_my_wave(std::vector<StationSummary> stations);

}  // namespace ym_api
