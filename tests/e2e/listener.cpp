/*
 * Cuts the track into pieces of 10 ms, indexed by their first bytes, and looks for them in the
 * server's recording. The constructor builds the index and skips what is already recorded; heard()
 * scans on from there and adds to one list of matches, which has_heard() brings up to date and
 * then counts. The list holds offsets in the track, not times of hearing.
 */
#include "e2e/listener.hpp"

#include <algorithm>

namespace e2e {
namespace {

static_assert(stand_in::sample_rate == test_support::SoundServer::sample_rate);

constexpr std::size_t frame_bytes = stand_in::channels * sizeof(stand_in::Samples::value_type);
constexpr std::size_t second_bytes = stand_in::sample_rate * frame_bytes;
constexpr int pieces_a_second = 100;
constexpr std::size_t piece_bytes = second_bytes / pieces_a_second;
constexpr std::size_t key_bytes = 8 * frame_bytes;

}  // namespace

Listener::Listener(const test_support::SoundServer& server, const stand_in::Samples& track)
    : server_(server),
      track_(reinterpret_cast<const char*>(track.data()), track.size() * sizeof(track[0])),
      scanned_(server.recording().size() / frame_bytes * frame_bytes) {
  for (std::size_t at = 0; at + piece_bytes <= track_.size(); at += piece_bytes) {
    const auto key = std::string_view(track_).substr(at, key_bytes);
    // A piece that opens with silence would match silence anywhere, so it is left out. Of equal
    // keys, emplace keeps the earlier offset.
    if (key.find_first_not_of('\0') != key.npos) pieces_.emplace(key, at);
  }
}

const std::vector<double>& Listener::heard() {
  const std::string recording = server_.recording();
  while (scanned_ + piece_bytes <= recording.size()) {
    const auto sound = std::string_view(recording).substr(scanned_, piece_bytes);
    const auto piece = pieces_.find(sound.substr(0, key_bytes));
    const bool same =
        piece != pieces_.end() && track_.compare(piece->second, piece_bytes, sound) == 0;
    if (same) heard_.push_back(static_cast<double>(piece->second) / second_bytes);
    // After a miss the window slides by one frame, so the track is found again at whatever frame
    // it resumes.
    scanned_ += same ? piece_bytes : frame_bytes;
  }
  return heard_;
}

bool Listener::has_heard(double from, double until) {
  const auto within = [&](double at) { return from <= at && at < until; };
  return std::ranges::count_if(heard(), within) >= pieces_a_second / 2;
}

}  // namespace e2e
