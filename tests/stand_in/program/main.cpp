// The stand-in service as a program, for the demo and for runs that are driven from outside.
#include <charconv>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>

#include "stand_in/service.hpp"

namespace {

constexpr char usage[] = R"(Usage: tulvo-stand-in [OPTION VALUE]...
Serves an invented music service on loopback until SIGTERM or SIGINT.

  --deployment PATH       where to write deployment.json, once the service is ready
  --liked-tracks COUNT    the size of the library
  --liked-albums COUNT
  --track-length SECONDS  the length of every track (default: a few minutes each)
  --confirm-after SECONDS when a sign-in code confirms itself (default: 5)
  --delay SECONDS         before every answer
  --fail-at-random SHARE  the share of requests that fail, from 0 to 1

Prints the API's address and a valid access token, a line each.
)";

struct Arguments {
  stand_in::Options options{.track_length = std::nullopt, .confirm_after = std::chrono::seconds(5)};
  std::filesystem::path deployment;
};

bool set_option(stand_in::Options& options, std::string_view name, std::string_view text) {
  constexpr double largest = 1e6;
  // from_chars leaves this as it is for empty or overflowing text, so the range check below turns
  // both down.
  double value = -1;
  const auto parsed = std::from_chars(text.begin(), text.end(), value);
  // Written as a negation so that NaN fails too; "5s" fails because parsing stops at the s. The
  // upper limit keeps the conversions below in range.
  if (parsed.ptr != text.end() || !(value >= 0 && value <= largest)) return false;
  const auto time =
      std::chrono::round<stand_in::Milliseconds>(std::chrono::duration<double>(value));

  if (name == "--liked-tracks") {
    options.liked_tracks = static_cast<std::size_t>(value);
  } else if (name == "--liked-albums") {
    options.liked_albums = static_cast<std::size_t>(value);
  } else if (name == "--track-length") {
    options.track_length = time;
  } else if (name == "--confirm-after") {
    options.confirm_after = time;
  } else if (name == "--delay") {
    options.delay = time;
  } else if (name == "--fail-at-random" && value <= 1) {
    options.fail_at_random = value;
  } else {
    // Either an unknown name or a share above 1.
    return false;
  }
  return true;
}

std::optional<Arguments> parse(int count, char** words) {
  // count includes the program's name, so whole pairs make it odd; this guarantees that words[i +
  // 1] exists below.
  if (count % 2 == 0) return std::nullopt;
  Arguments arguments;
  for (int i = 1; i < count; i += 2) {
    if (words[i] == std::string_view("--deployment")) {
      arguments.deployment = words[i + 1];
    } else if (!set_option(arguments.options, words[i], words[i + 1])) {
      return std::nullopt;
    }
  }
  return arguments;
}

// The file appears whole, so its existence says that the service is ready.
void publish(const std::filesystem::path& path, const std::string& text) {
  // absolute() gives a bare file name a parent directory to create.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  // The draft lies in the same directory, so that the rename stays on one file system and replaces
  // the target in one step.
  const std::string draft = path.string() + ".tmp";
  std::ofstream file;
  file.exceptions(std::ios::failbit | std::ios::badbit);
  file.open(draft);
  file << text;
  // Closing writes out what is buffered, and throws on failure before the draft can take the final
  // name.
  file.close();
  std::filesystem::rename(draft, path);
}

void serve(const Arguments& arguments) {
  // Blocked before any thread starts, so that only the wait below takes them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGTERM);
  sigaddset(&endings, SIGINT);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  stand_in::Service service(arguments.options);
  // endl flushes, so a reader at the other end of a pipe gets both lines while the service runs.
  std::cout << service.api_url() << '\n' << service.token() << std::endl;
  if (!arguments.deployment.empty()) publish(arguments.deployment, service.deployment_json());
  int signal = 0;
  // Holds the service alive; it is destroyed once a signal ends the wait.
  sigwait(&endings, &signal);
}

}  // namespace

// Exits with 2 for arguments that do not parse, 1 for an exception while starting or serving, and
// 0 after a signal.
int main(int count, char** words) {
  const auto arguments = parse(count, words);
  if (!arguments) {
    std::cerr << usage;
    return 2;
  }
  try {
    serve(*arguments);
  } catch (const std::exception& failure) {
    std::cerr << "tulvo-stand-in: " << failure.what() << '\n';
    return 1;
  }
}
