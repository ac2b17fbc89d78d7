/*
 * Isolates tests from the user's session by means of temporary folders and environment variables.
 * The folder and the scoped variable undo their work when destroyed, while the throw-away home
 * removes its folder but leaves its variables as they are. The environment belongs to the whole
 * process, so changes must not race with threads that read it.
 */
#include "support/environment.hpp"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "base/files.hpp"

namespace test_support {
namespace {

void set_variable(const std::string& name, const std::optional<std::string>& value) {
  value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
}

}  // namespace

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tulvo-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so the pattern becomes the path.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code `remove_all` reports failures instead of throwing, which a destructor must
  // not do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

ScopedVariable::ScopedVariable(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
  // Copied, because setting the variable may invalidate the pointer. Nested changes of one
  // variable must end in reverse order.
  if (const char* before = std::getenv(name_.c_str())) before_ = before;
  set_variable(name_, value);
}

ScopedVariable::~ScopedVariable() {
  set_variable(name_, before_);
}

ThrowAwayHome::ThrowAwayHome() {
  for (const char* name :
       {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "DISPLAY",
        "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORM",
        "GNOME_KEYRING_CONTROL", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "TULVO_TRACE", "http_proxy",
        "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
    unsetenv(name);
  }
  set_variable("HOME", folder_.path());
  set_variable("XDG_RUNTIME_DIR", folder_.path());
  set_variable("LANG", "C.UTF-8");
  // Left unset, these three would make their libraries look for the real thing.
  set_variable("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder_ / "bus");
  // Nothing listens at these addresses until a test starts a daemon there.
  set_variable("PULSE_SERVER", "unix:" + folder_ / "pulse-socket");
  set_variable("ALSA_CONFIG_PATH", folder_ / "asound.conf");
  base::replace_file(folder_ / "asound.conf", "");
}

}  // namespace test_support
