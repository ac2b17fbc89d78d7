// The covers in memory, by address. Each is fetched once, when a view first wants it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/shared.hpp"
#include "toolkit/image.hpp"

namespace app {

struct CoverStore;

// The side, in pixels, of the cover that Now Playing shows and blurs into its backdrop.
inline constexpr int now_playing_cover_size = 400;

struct CoverCache {
  std::shared_ptr<CoverStore> store;
  std::unordered_map<std::string, toolkit::Image> loaded;
  std::unordered_set<std::string> in_flight;
  std::unordered_set<std::string> failed;  // not asked for again until the cache is cleared
  std::unordered_map<std::string, toolkit::Image> backdrops;
  bool arrived = false;             // a cover was loaded since the last cover tick
  std::uint64_t arrived_count = 0;  // the ticks that found one
};

// An empty cache over the user's cover folder.
CoverCache cover_cache_dir();

std::optional<toolkit::Image> loaded_cover(const CoverCache& covers, const std::string& url);

// The blurred backdrop that `cover_thumbnail` has made.
std::optional<toolkit::Image> cover_handle(const CoverCache& covers, const std::string& url);

// Marks a cover that is not known yet as in flight, and tells the caller to fetch it.
[[nodiscard]] bool want_cover(CoverCache& covers, const std::string& url);

void cover_loaded(CoverCache& covers, const std::string& url,
                  const std::optional<base::SharedBytes>& bytes);

// Makes the backdrop of a loaded cover, once.
void cover_thumbnail(CoverCache& covers, const std::string& url);

}  // namespace app
