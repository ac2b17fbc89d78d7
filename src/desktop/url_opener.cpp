#include "desktop/url_opener.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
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

// The first word on a launcher counts: that it has ended, or that it still runs when patience runs
// out. Given on the reaper's thread or on a worker.
class Verdict {
public:
  void give(base::Result<void> verdict) {
    base::Resume waiting;
    {
      const std::lock_guard lock(mutex_);
      if (verdict_) return;
      verdict_ = std::move(verdict);
      waiting = std::move(waiting_);
    }
    if (waiting) waiting();
  }

  // Calls `resume` once the verdict is given, or at once if it is.
  void on_given(base::Resume resume) {
    std::unique_lock lock(mutex_);
    if (!verdict_) {
      waiting_ = std::move(resume);
      return;
    }
    lock.unlock();
    resume();
  }

  base::Result<void> given() const {
    const std::lock_guard lock(mutex_);
    return verdict_.value();
  }

private:
  mutable std::mutex mutex_;
  std::optional<base::Result<void>> verdict_;
  base::Resume waiting_;
};

Launch hear(std::shared_ptr<Verdict> verdict) {
  AWAIT(base::suspend([verdict](base::Resume resume) { verdict->on_given(std::move(resume)); }));
  co_return verdict->given();
}

base::Async<void> still_running_after(std::chrono::milliseconds patience,
                                      std::shared_ptr<Verdict> verdict) {
  AWAIT(base::sleep_for(patience));
  verdict->give({});
}

base::Result<void> verdict_of(const std::string& launcher, int status) {
  if (WIFSIGNALED(status)) {
    return base::fail(fmt::format("{}: ended by signal {}", launcher, WTERMSIG(status)));
  }
  if (WEXITSTATUS(status) != 0) {
    return base::fail(fmt::format("{}: ended with status {}", launcher, WEXITSTATUS(status)));
  }
  return {};
}

// A launcher may run for as long as the browser does. One that cannot be waited for, because
// someone else has reaped it, is taken to have opened the page.
void reap_later(pid_t child, std::string launcher, std::shared_ptr<Verdict> verdict) {
  std::thread([child, launcher = std::move(launcher), verdict] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
      if (errno != EINTR) return verdict->give({});
    }
    verdict->give(verdict_of(launcher, status));
  }).detach();
}

}  // namespace

base::Result<Launch> open_url(const std::string& url, std::chrono::milliseconds patience) {
  if (!is_web_address(url)) return base::fail("not a web address");
  const DetachedStart start;
  std::string launcher = "xdg-open";
  auto child = start({launcher, url});
  if (!child) {
    launcher = "gio";
    child = start({launcher, "open", url});
  }
  if (!child) return base::fail(std::move(child.error()));
  auto verdict = std::make_shared<Verdict>();
  reap_later(*child, launcher, verdict);
  base::spawn(still_running_after(patience, verdict));
  return hear(verdict);
}

}  // namespace desktop
