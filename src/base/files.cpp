#include "base/files.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

namespace base {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

auto last_error() {
  return fail(std::generic_category().message(errno));
}

std::optional<fs::path> absolute_path(const char* text) {
  if (!text || text[0] != '/') return std::nullopt;
  return text;
}

std::optional<fs::path> home_folder() {
  if (auto home = absolute_path(std::getenv("HOME"))) return home;
  passwd entry{};
  passwd* found = nullptr;
  std::array<char, 4096> texts{};
  getpwuid_r(getuid(), &entry, texts.data(), texts.size(), &found);
  return absolute_path(found ? found->pw_dir : nullptr);
}

std::optional<fs::path> own_folder(const char* variable, const char* below_home) {
  constexpr auto name = "tulvo";
  if (const auto chosen = absolute_path(std::getenv(variable))) return *chosen / name;
  if (const auto home = home_folder()) return *home / below_home / name;
  return std::nullopt;
}

// Returns when the content is on the disk, so that a rename cannot overtake it in a power cut.
Result<void> write_file(const fs::path& path, std::string_view content) {
  const File file(std::fopen(path.c_str(), "wbe"));
  if (!file) return last_error();
  const bool written =
      content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1;
  if (!written || std::fflush(file.get()) != 0 || fdatasync(fileno(file.get())) != 0) {
    return last_error();
  }
  return {};
}

}  // namespace

std::optional<fs::path> config_folder() {
  return own_folder("XDG_CONFIG_HOME", ".config");
}

std::optional<fs::path> cache_folder() {
  return own_folder("XDG_CACHE_HOME", ".cache");
}

Result<std::string> read_file(const fs::path& path) {
  const File file(std::fopen(path.c_str(), "rbe"));
  if (!file) return last_error();
  std::string content;
  std::error_code unknown_size;
  if (const auto size = fs::file_size(path, unknown_size); !unknown_size) content.reserve(size);
  std::array<char, 16384> block{};
  while (const auto count = std::fread(block.data(), 1, block.size(), file.get())) {
    content.append(block.data(), count);
  }
  if (std::ferror(file.get())) return last_error();
  return content;
}

Result<void> replace_file(const fs::path& path, std::string_view content) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) return fail(error.message());

  const fs::path draft = path.native() + ".tmp";
  auto result = write_file(draft, content);
  if (result && std::rename(draft.c_str(), path.c_str()) != 0) result = last_error();
  if (!result) unlink(draft.c_str());
  return result;
}

}  // namespace base
