// Child processes that never outlive the test.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/environment.hpp"

namespace test_support {

struct Command {
  std::vector<std::string> words;                  // the program, found on PATH, and its arguments
  std::map<std::string, std::string> environment;  // on top of the test's own
  std::string input;
};

// Killed, with its own children, when destroyed or when the thread that started it ends.
class Process {
public:
  explicit Process(const Command& command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }
  void signal(int number) const;

  // The exit status, or 128 plus the signal that ended it; none while it runs.
  std::optional<int> status();
  int wait();

  // What it has written so far.
  std::string output() const;
  std::string errors() const;

private:
  TempFolder folder_;
  pid_t id_;
  std::optional<int> status_;
};

struct Finished {
  int status;
  std::string output;
  std::string errors;
};

Finished execute(const Command& command);

// The standard output of a command that must succeed; throws when it doesn't.
std::string output_of(std::vector<std::string> words);

}  // namespace test_support
