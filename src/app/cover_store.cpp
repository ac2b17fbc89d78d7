/*
 * Fetches covers through a folder on disk, and clears that folder. A fetch tries the file named
 * after the address, then downloads under a limited number of permits and writes the picture back.
 * Bytes count as a cover only when their image format is recognised, both when read and when
 * downloaded. File work goes through `run_blocking`, and without a folder each fetch uses the
 * network.
 */
#include "app/cover_store.hpp"

#include <cstdint>
#include <system_error>
#include <utility>

#include "base/files.hpp"
#include "base/log.hpp"
#include "toolkit/image.hpp"
#include "ym_api/audio.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

using Cover = std::optional<base::SharedBytes>;

// An empty file, or a page served in place of the picture, would otherwise be kept for ever.
Cover read_cover(const fs::path& file) {
  auto content = base::read_file(file);
  if (!content || !toolkit::image_format(*content)) return std::nullopt;
  return base::SharedBytes(std::move(*content));
}

base::Async<Cover> download_cover(ym_api::YmClient client, std::string url) {
  const auto bytes = AWAIT(ym_api::download_stream(client, {url}, std::nullopt));
  if (!bytes) base::log("cover {}: {}", url, display_text(bytes.error()));
  if (!bytes || !toolkit::image_format(bytes->view())) co_return std::nullopt;
  co_return *bytes;
}

}  // namespace

// The name is the address's FNV-1a hash.
std::string cover_file_name(std::string_view url) {
  std::uint64_t hash = 0xcbf29ce484222325;
  // The unsigned byte matters: a signed one above 127 would spread its sign over the upper bits
  // and change the name, so that stored files would no longer be found.
  for (const unsigned char byte : url) hash = (hash ^ byte) * 0x100000001b3;
  return fmt::format("{:016x}.img", hash);
}

base::Async<Cover> fetch_cover(std::shared_ptr<CoverStore> store, ym_api::YmClient client,
                               std::string url) {
  std::optional<fs::path> file;
  if (store->folder) {
    file = *store->folder / cover_file_name(url);
    const auto stored = AWAIT(base::run_blocking([&] { return read_cover(*file); }));
    if (stored) co_return stored;
  }
  // Acquired after the look on disk, so stored covers do not wait for a download to finish. It is
  // held to the end of the function, through the write as well.
  const auto permit = AWAIT(store->download_permits.acquire());
  const auto cover = AWAIT(download_cover(client, url));
  if (cover && file) {
    // A cover that cannot be stored still shows.
    AWAIT(base::run_blocking([&] { return base::replace_file(*file, cover->view()); }));
  }
  co_return cover;
}

base::Async<base::Result<void>> clear_cover_cache(std::shared_ptr<CoverStore> store) {
  // The lambda holds its own `store` pointer, as this function returns before the work is done. A
  // folder that does not exist, or none at all, counts as success.
  return base::run_blocking([store]() -> base::Result<void> {
    std::error_code error;
    if (store->folder) fs::remove_all(*store->folder, error);
    if (error) return base::fail(error.message());
    return {};
  });
}

}  // namespace app
