/*
 * Runs commands in process groups of their own, with files in a temporary folder as their three
 * standard streams. Files, unlike pipes, never fill up, so a child isn't blocked by a test that
 * doesn't read, and output can be read again at any time. The status is collected by polling and
 * kept, since a child can be reaped only once.
 */
#include "support/process.hpp"

#include <csignal>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files.hpp"
#include "support/waiting.hpp"

namespace test_support {
namespace {

std::vector<std::string> environment_with(const std::map<std::string, std::string>& overrides) {
  std::vector<std::string> entries;
  for (const auto& [name, value] : overrides) entries.emplace_back(name).append("=").append(value);
  // Inherited entries give way to overrides, so that no name appears twice.
  for (char** inherited = environ; *inherited; ++inherited) {
    const std::string entry = *inherited;
    if (!overrides.contains(entry.substr(0, entry.find('=')))) entries.push_back(entry);
  }
  return entries;
}

// The pointers hold while `texts` is neither changed nor destroyed; exec needs the null at the
// end.
std::vector<char*> pointers_to(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Process::Process(const Command& command) {
  // All this is allocated before the fork: another thread may hold the allocator's lock at that
  // moment, and the child could then wait for it forever.
  auto words = command.words;
  auto environment = environment_with(command.environment);
  const auto argv = pointers_to(words);
  const auto envp = pointers_to(environment);
  const std::string streams[] = {folder_ / "input", folder_ / "output", folder_ / "errors"};
  std::ofstream(streams[STDIN_FILENO], std::ios::binary) << command.input;

  id_ = fork();
  if (id_ < 0) throw std::runtime_error("could not start " + words.front());
  if (id_ > 0) {
    // Parent and child both set the group, so it exists whichever of them runs first.
    setpgid(id_, id_);
    return;
  }
  setpgid(0, 0);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    dup2(open(streams[stream].c_str(), O_RDWR | O_CREAT, 0600), stream);
  }
  closefrom(STDERR_FILENO + 1);
  execvpe(argv[0], argv.data(), envp.data());
  // Reached only when exec fails; `_exit` skips the exit handlers and buffers copied from the
  // test.
  _exit(127);
}

Process::~Process() {
  // The negative id means the whole group, in which children may remain after the process itself
  // has ended.
  kill(-id_, SIGKILL);
  if (!status_) waitpid(id_, nullptr, 0);
}

void Process::signal(int number) const {
  // Once reaped, the id may belong to another process.
  if (!status_) kill(id_, number);
}

std::optional<int> Process::status() {
  if (int raw = 0; !status_ && waitpid(id_, &raw, WNOHANG) == id_) {
    // Signal 9, for example, gives 137.
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  }
  return status_;
}

int Process::wait() {
  wait_for("a child process to end", [this] { return status().has_value(); });
  return *status_;
}

std::string Process::output() const {
  return base::read_file(folder_ / "output").value_or("");
}

std::string Process::errors() const {
  return base::read_file(folder_ / "errors").value_or("");
}

Finished execute(const Command& command) {
  Process process(command);
  return {process.wait(), process.output(), process.errors()};
}

std::string output_of(std::vector<std::string> words) {
  const auto finished = execute({words});
  if (finished.status != 0) throw std::runtime_error(words.front() + " failed: " + finished.errors);
  return finished.output;
}

}  // namespace test_support
