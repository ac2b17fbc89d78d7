// The settings file, "settings.json" in the program's configuration folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/settings.hpp"
#include "base/async.hpp"
#include "base/result.hpp"

namespace app {

std::optional<std::filesystem::path> settings_path();

// None when any part of the text is wrong. What it leaves out takes its default.
std::optional<Settings> read_settings(std::string_view text);
std::string write_settings(const Settings& settings);

// Blocks. Any failure gives the defaults.
Settings load_settings();

// In whatever order saves run, the file ends up with the settings of the latest call.
base::Async<base::Result<void>> save_settings(Settings settings);

}  // namespace app
