// The program's per-user folders, and whole-file reads and writes. These calls block.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace base {

// The folder "tulvo" in the XDG configuration or cache directory; none without a home directory.
std::optional<std::filesystem::path> config_folder();
std::optional<std::filesystem::path> cache_folder();

Result<std::string> read_file(const std::filesystem::path& path);

// Creates missing folders, writes "<path>.tmp" and renames it over `path`, so that `path` always
// holds one whole content. The caller keeps writes to one path from overlapping.
Result<void> replace_file(const std::filesystem::path& path, std::string_view content);

}  // namespace base
