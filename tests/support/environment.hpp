// Temporary folders and environment variables that put themselves back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace test_support {

class TempFolder {
public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
  std::filesystem::path path_;
};

// Sets or unsets a variable while it lives. Make it before the threads that read the environment.
class ScopedVariable {
public:
  ScopedVariable(std::string name, const std::optional<std::string>& value);
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable();

private:
  std::string name_;
  std::optional<std::string> before_;
};

// For the rest of the process: an empty home, an English locale, and no bus, display or sound.
class ThrowAwayHome {
public:
  ThrowAwayHome();

private:
  TempFolder folder_;
};

}  // namespace test_support
