/*
 * Chooses the picture for a track, album, artist, playlist or clip, and draws it. cover_of pairs
 * the image's address at the wanted size with placeholder hues derived from the item. cover_view
 * then shows the loaded image, or a placeholder in those hues with a sensor that asks for the
 * download.
 */
#include "ui/widgets/cover.hpp"

#include <cstdint>

#include "ui/vocabulary.hpp"

namespace ui {
namespace {

// These keep an artist or a clip from having the colours of the album with the same id.
constexpr std::uint64_t artist_salt = 0x5BD1E995;
constexpr std::uint64_t clip_salt = 0x2C1B3C6D;
// Keeps playlists with equal kinds but different owners apart: owner 2 and kind 3 give 2000006 ^ 3
// = 2000005.
constexpr std::uint64_t owner_factor = 1'000'003;

Cover seeded_cover(const ym_api::CoverUri& uri, int pixels, std::uint64_t seed) {
  return {ym_api::cover_url_sized(uri, pixels), ym_api::placeholder_hues(seed)};
}

}  // namespace

Cover cover_of(const ym_api::TrackSummary& track, int pixels) {
  return {ym_api::cover_url_sized(track.cover_uri, pixels), ym_api::placeholder_hues(track)};
}

Cover cover_of(const ym_api::AlbumSummary& album, int pixels) {
  return seeded_cover(album.cover_uri, pixels, album.id);
}

Cover cover_of(const ym_api::ArtistSummary& artist, int pixels) {
  return seeded_cover(artist.cover_uri, pixels, artist.id ^ artist_salt);
}

Cover cover_of(const ym_api::PlaylistSummary& playlist, int pixels) {
  return seeded_cover(playlist.cover_uri, pixels,
                      (playlist.id.owner * owner_factor) ^ playlist.id.kind);
}

Cover cover_of(const ym_api::ClipSummary& clip, int pixels) {
  return seeded_cover(clip.cover_uri, pixels, clip.id ^ clip_salt);
}

Element cover_view(const app::CoverCache& covers, const Cover& cover, float size, float radius) {
  const BoxStyle look = cover_placeholder_style(cover.hues.first, cover.hues.second, radius);
  if (const auto loaded = cover.url ? app::loaded_cover(covers, *cover.url) : std::nullopt) {
    return image(*loaded, radius, look.background).size(size);
  }
  const Element placeholder = container().style(look).size(size);
  // Without an address there is nothing to ask for, so the placeholder goes out with no sensor.
  return cover.url ? sensor(placeholder, *cover.url, msg::CoverWanted{*cover.url}) : placeholder;
}

}  // namespace ui
