/*
 * Keeps track of which covers are known, on their way or failed, and holds the decoded images. A
 * view's wish goes through `want_cover`, the caller fetches when told to, and `cover_loaded` files
 * the outcome. A backdrop can be made once its cover is loaded.
 */
#include "app/covers.hpp"

#include "app/cover_store.hpp"
#include "base/files.hpp"

namespace app {
namespace {

constexpr toolkit::Image::Blur backdrop_blur{.side = 32, .sigma = 3};

std::optional<toolkit::Image> image_at(
    const std::unordered_map<std::string, toolkit::Image>& images, const std::string& url) {
  const auto found = images.find(url);
  if (found == images.end()) return std::nullopt;
  return found->second;
}

}  // namespace

CoverCache cover_cache_dir() {
  CoverCache covers{.store = std::make_shared<CoverStore>()};
  if (const auto cache = base::cache_folder()) covers.store->folder = *cache / "covers";
  return covers;
}

std::optional<toolkit::Image> loaded_cover(const CoverCache& covers, const std::string& url) {
  return image_at(covers.loaded, url);
}

std::optional<toolkit::Image> cover_handle(const CoverCache& covers, const std::string& url) {
  return image_at(covers.backdrops, url);
}

bool want_cover(CoverCache& covers, const std::string& url) {
  if (covers.loaded.contains(url) || covers.failed.contains(url)) return false;
  // The insertion fails when the address is already in flight, so of several wishes for one cover
  // the first alone starts a fetch.
  return covers.in_flight.insert(url).second;
}

void cover_loaded(CoverCache& covers, const std::string& url,
                  const std::optional<base::SharedBytes>& bytes) {
  // Cleared for either outcome. The address then moves to `loaded` or `failed`, and both stop
  // `want_cover` from asking again.
  covers.in_flight.erase(url);
  if (bytes) {
    covers.loaded.insert_or_assign(url, toolkit::Image(*bytes));
    covers.arrived = true;
  } else {
    covers.failed.insert(url);
  }
}

void cover_thumbnail(CoverCache& covers, const std::string& url) {
  if (const auto cover = loaded_cover(covers, url)) {
    // Leaves an existing backdrop alone. The new image is made from the cover's encoded bytes,
    // with the blur settings added.
    covers.backdrops.try_emplace(url, cover->encoded(), backdrop_blur);
  }
}

}  // namespace app
