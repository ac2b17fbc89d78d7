// Cover art, made up from a name.
#pragma once

#include <string>
#include <string_view>

namespace stand_in {

struct Picture {
  std::string content_type;
  std::string bytes;
};

// A name gives the same picture at every size. "artist-…" is a portrait, "clip-…" a landscape,
// "station-RRGGBB" an emblem on that colour, and anything else a sleeve.
Picture draw_cover(std::string_view name, int side);

}  // namespace stand_in
