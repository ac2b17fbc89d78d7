// The covers on disk, one file for each address, and their download.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/async.hpp"
#include "base/result.hpp"
#include "base/shared.hpp"
#include "ym_api/client.hpp"

namespace app {

inline constexpr std::size_t max_cover_downloads = 8;

// Shared by the tasks that fetch covers.
struct CoverStore {
  std::optional<std::filesystem::path> folder;  // none without a home directory
  base::Semaphore download_permits{max_cover_downloads};
};

std::string cover_file_name(std::string_view url);

// From the folder, or else from the network into the folder. None when neither has it.
base::Async<std::optional<base::SharedBytes>> fetch_cover(std::shared_ptr<CoverStore> store,
                                                          ym_api::YmClient client, std::string url);

// Removes the folder.
base::Async<base::Result<void>> clear_cover_cache(std::shared_ptr<CoverStore> store);

}  // namespace app
