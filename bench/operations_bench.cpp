// Loading a large library and a large encrypted track. The stand-in runs in a process of its own,
// so that the memory measured is the client's alone.

#include <csignal>
#include <cstdlib>

#include <malloc.h>
#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <unistd.h>

#include "report.hpp"
#include "service/api/ids.hpp"
#include "service/api/likes.hpp"
#include "service/deployment.hpp"
#include "stand_in/service.hpp"
#include "support/run.hpp"
#include "ym_api/audio.hpp"
#include "ym_api/by_ids.hpp"
#include "ym_api/loads.hpp"
#include "ym_api/session.hpp"

namespace {

using base::Json;
using test_support::run;
using ym_api::YmClient;

constexpr std::size_t library_size = 10'000;
// Makes 10,000 / 250 = 40 requests for the whole library. The batching loop sends full batches
// alone, so the library size has to stay a multiple of this.
constexpr std::size_t ids_per_request = 250;
constexpr std::size_t megabyte = 1 << 20;
constexpr std::size_t track_megabytes = 50;
constexpr char track_byte = 'm';
constexpr int runs = 5;

// An explicit check rather than an assert, so that it also holds in a build with NDEBUG. `_Exit`
// leaves at once, without running destructors or exit handlers.
void require(bool condition, const char* what) {
  if (condition) return;
  fmt::print(stderr, "{}\n", what);
  std::_Exit(EXIT_FAILURE);
}

[[noreturn]] void serve(int pipe) {
  // The child sleeps for ever once it has sent its greeting, so the kernel is asked to kill it
  // when its parent ends. Without this each run would leave a server behind.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  stand_in::Service server({.liked_tracks = library_size, .delay = std::chrono::milliseconds(50)});
  server.deliver(stand_in::known::track,
                 {.bytes = std::string(track_megabytes * megabyte, track_byte)});
  const Json greeting{{"deployment", server.deployment_json()},
                      {"token", server.token()},
                      {"liked", server.account().liked_tracks}};
  std::FILE* out = fdopen(pipe, "w");
  fmt::print(out, "{}", greeting.dump());
  // Closing the stream flushes the greeting and gives the reader its end of file. The parent
  // parses up to that end, so it would wait for ever if the pipe stayed open here.
  std::fclose(out);
  while (true) pause();
}

// Call it before any thread has started. Gives what `serve` has to say.
Json start_server() {
  int ends[2];
  require(pipe(ends) == 0, "no pipe");
  if (fork() == 0) serve(ends[1]);
  // The parent's own copy of the writing end has to go before it reads. While it stayed open, the
  // pipe would have no end of file even after the child had closed its copy.
  close(ends[1]);
  std::FILE* in = fdopen(ends[0], "r");
  auto greeting = Json::parse(in);
  std::fclose(in);
  return greeting;
}

double heap_mb() {
  // Bytes in use within the arenas plus those in blocks mapped on their own, which malloc uses for
  // large allocations and does not count in the first figure.
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / megabyte;
}

void measure_track(const YmClient& client) {
  // The peak is the process's high-water mark less what was resident before the load. A rise of 55
  // MB for the 50 MB track gives 55 / 50 = 1.1, just within the target. An earlier, higher peak
  // would hide the track's own.
  const double before = bench::memory_mb("VmRSS");
  const auto id = std::to_string(stand_in::known::track);
  const auto audio = run(ym_api::load_track_audio(client, id, ym_api::Quality::Lossless)).value();
  const double peak = bench::memory_mb("VmHWM") - before;
  require(audio.stream.encrypted && audio.bytes.size() == track_megabytes * megabyte &&
              audio.bytes.view().find_first_not_of(track_byte) == std::string_view::npos,
          "the track is damaged");
  bench::report("50 MB encrypted track: peak memory over its size", peak / track_megabytes, "x",
                1.1);
}

void load_one_request_after_another(const YmClient& client) {
  const auto library = run(service::liked_tracks(client.api)).value();
  std::vector<std::string> keys;
  for (const auto& entry : library.tracks) {
    keys.push_back(service::track_key(service::track_ref(entry)));
    if (keys.size() < ids_per_request) continue;
    // The exchange hands the full batch over and leaves `keys` empty for the next one. Each
    // request is waited for before another is begun, so 40 of them at 50 ms take at least 2 s.
    run(ym_api::by_ids<ym_api::TrackSummary>(client, std::exchange(keys, {}))).value();
  }
}

void measure_library(const YmClient& client, const std::vector<stand_in::Id>& liked) {
  ym_api::TrackList tracks;
  const double together =
      bench::wall_ms(runs, [&] { tracks = run(ym_api::load_liked_tracks(client)).value(); });
  const auto id_of = [](const auto& track) { return std::stoull(track.id); };
  // Compares lengths as well as order. The records hold their ids as text and the server's list
  // holds numbers, hence the projection.
  require(std::ranges::equal(tracks, liked, {}, id_of), "the library is not whole and in order");
  const double held = heap_mb();
  // The records of the last run are still held up to here. Releasing them between two readings of
  // the heap leaves their own size as the difference.
  tracks = {};
  const double records = held - heap_mb();
  const double in_turn = bench::wall_ms(runs, [&] { load_one_request_after_another(client); });

  bench::report("10,000 liked tracks, 50 ms a request: load", together, "ms");
  bench::report("10,000 liked tracks: load over the same requests in turn", together / in_turn, "x",
                0.4);
  bench::report("10,000 liked tracks: display records", records, "MB", 15);
}

}  // namespace

int main() {
  // Has to stay first: the fork must happen before the client starts threads, and the client can
  // connect only once the deployment and the token have arrived.
  const auto server = start_server();
  service::set_deployment(
      service::parse_deployment(server["deployment"].get<std::string>()).value());
  const auto client = run(ym_api::connect_account({server["token"]}, false)).value().client;
  // First, while the process's peak is still low.
  measure_track(client);
  measure_library(client, server["liked"]);
}
