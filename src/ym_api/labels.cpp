/*
 * Derives what views show from display records: titles, labels, cover addresses, and placeholder
 * colours and initials. The functions keep no state, so equal records give equal results, and
 * missing data leads to a fallback text, a plain form or none.
 */
#include "ym_api/labels.hpp"

#include <fmt/core.h>

#include "base/text.hpp"
#include "service/models/media.hpp"

namespace ym_api {
namespace {

std::string with_version(const std::string& title, const std::optional<std::string>& version) {
  return version ? fmt::format("{} ({})", title, *version) : title;
}

}  // namespace

std::string artists_line(const std::vector<ArtistRef>& artists) {
  if (artists.empty()) return "Unknown artist";
  std::string line = artists.front().name;
  for (std::size_t i = 1; i < artists.size(); ++i) line.append(", ").append(artists[i].name);
  return line;
}

std::string track_display_title(const TrackSummary& track) {
  return with_version(track.title, track.version);
}

std::string album_display_title(const AlbumSummary& album) {
  return with_version(album.title, album.version);
}

std::string_view album_kind_label(AlbumKind kind) {
  switch (kind) {
    case AlbumKind::Single: return "Single";
    case AlbumKind::Compilation: return "Compilation";
    case AlbumKind::Podcast: return "Podcast";
    case AlbumKind::Audiobook: return "Audiobook";
    case AlbumKind::Album: break;
  }
  return "Album";
}

std::string codec_label(const Stream& stream) {
  constexpr std::string_view container = "-mp4";
  std::string_view codec = stream.codec;
  // The container suffix is dropped before the comparison with "flac", so "flac-mp4" gives "FLAC"
  // without a bitrate. "aac-mp4" at 192 gives "AAC 192", and a bitrate of 0 is left out.
  if (codec.ends_with(container)) codec.remove_suffix(container.size());
  auto name = base::ascii_upper(codec);
  if (codec == "flac" || stream.bitrate_kbps == 0) return name;
  return fmt::format("{} {}", name, stream.bitrate_kbps);
}

std::string track_key(const TrackSummary& track) {
  // An id that already has a colon is returned unchanged, so it does not get a second album part.
  if (!track.album || base::contains(track.id, ":")) return track.id;
  return fmt::format("{}:{}", track.id, track.album->id);
}

std::optional<std::string> cover_url_sized(const CoverUri& uri, int size) {
  if (!uri || uri->empty()) return std::nullopt;
  // A size of 200 is filled in as "200x200".
  return service::fill_cover_size(*uri, fmt::format("{0}x{0}", size));
}

Hues placeholder_hues(std::uint64_t seed) {
  // Both hues lie from 0 to 359, even when a large seed wraps around. Seed 10 gives 470 % 360 =
  // 110 and 1400 % 360 = 320.
  return {static_cast<float>(seed * 47 % 360), static_cast<float>((seed * 131 + 90) % 360)};
}

Hues placeholder_hues(const TrackSummary& track) {
  // Tracks of one album share its colours; only a track without an album is coloured by its id.
  if (track.album) return placeholder_hues(track.album->id);
  std::uint64_t seed = 7;
  // Bytes are read as unsigned so that non-ASCII ones are not added as negative numbers. The id
  // "1" gives 7 * 31 + 49 = 266.
  for (const unsigned char byte : track.id) seed = seed * 31 + byte;
  return placeholder_hues(seed);
}

std::string placeholder_initial(const AccountSummary& account) {
  // Leading punctuation and spaces are skipped, so "@anna" gives "A". A name without a letter or
  // digit, or an empty one, gives "?".
  for (const auto character : base::characters(account.name)) {
    if (base::is_letter_or_digit(character)) return base::to_utf8(base::to_upper(character));
  }
  return "?";
}

std::vector<StationSummary> stations_without_my_wave(std::vector<StationSummary> stations) {
  std::erase_if(stations, [](const StationSummary& station) { return station.id == my_wave_id; });
  return stations;
}

}  // namespace ym_api
