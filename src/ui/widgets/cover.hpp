// Cover images, and the coloured placeholders that stand in for them.
#pragma once

#include <optional>
#include <string>

#include "app/covers.hpp"
#include "toolkit/element.hpp"
#include "ym_api/labels.hpp"

namespace ui {

// The sides, in pixels, at which covers are downloaded: for rows, and for everything larger.
inline constexpr int small_cover = 100;
inline constexpr int large_cover = 400;

struct Cover {
  std::optional<std::string> url;
  ym_api::Hues hues;
};

Cover cover_of(const ym_api::TrackSummary& track, int pixels);
Cover cover_of(const ym_api::AlbumSummary& album, int pixels);
Cover cover_of(const ym_api::ArtistSummary& artist, int pixels);
Cover cover_of(const ym_api::PlaylistSummary& playlist, int pixels);
Cover cover_of(const ym_api::ClipSummary& clip, int pixels);

// A cover that is not loaded shows its placeholder, and is asked for when that comes near the view.
toolkit::Element cover_view(const app::CoverCache& covers, const Cover& cover, float size,
                            float radius);

}  // namespace ui
