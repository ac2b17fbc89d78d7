#include "desktop/url_opener.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/text.hpp"

namespace desktop {
namespace {

// The scheme also keeps a launcher from reading the address as an option or a file.
bool is_web_address(const std::string& url) {
  const auto lower = base::ascii_lower(url);
  const auto blank_or_control = [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; };
  return (lower.starts_with("http://") || lower.starts_with("https://")) &&
         std::ranges::none_of(url, blank_or_control);
}

// A browser outlives the program, so it gets a session of its own and none of our files or signals.
class DetachedStart {
public:
  DetachedStart() {
    posix_spawn_file_actions_init(&files_);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
      posix_spawn_file_actions_addopen(&files_, stream, "/dev/null", O_RDWR, 0);
    }
    posix_spawn_file_actions_addclosefrom_np(&files_, STDERR_FILENO + 1);

    posix_spawnattr_init(&attributes_);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes_, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes_, &signals);
    posix_spawnattr_setflags(&attributes_,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  DetachedStart(const DetachedStart&) = delete;
  DetachedStart& operator=(const DetachedStart&) = delete;
  ~DetachedStart() {
    posix_spawnattr_destroy(&attributes_);
    posix_spawn_file_actions_destroy(&files_);
  }

  base::Result<pid_t> operator()(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (const int error =
            posix_spawnp(&child, arguments[0], &files_, &attributes_, arguments.data(), environ)) {
      return base::fail(command[0] + ": " + std::generic_category().message(error));
    }
    return child;
  }

private:
  posix_spawn_file_actions_t files_;
  posix_spawnattr_t attributes_;
};

// A launcher may run for as long as the browser does.
void reap_later(pid_t child) {
  std::thread([child] {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

base::Result<void> open_url(const std::string& url) {
  if (!is_web_address(url)) return base::fail("not a web address");
  const DetachedStart start;
  auto launcher = start({"xdg-open", url});
  if (!launcher) launcher = start({"gio", "open", url});
  return launcher.map(reap_later);
}

}  // namespace desktop
