// Recognises a track, sample for sample, in what reaches the sound server.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "stand_in/records.hpp"
#include "support/daemons.hpp"

namespace e2e {

// It compares short pieces, so the gaps that a loaded machine leaves in the sound cost only the
// pieces that they cut.
class Listener {
public:
  // Listens to the recording from its present end.
  Listener(const test_support::SoundServer& server, const stand_in::Samples& track);

  // Where the pieces heard so far lie in the track, in seconds, in the order of hearing.
  const std::vector<double>& heard();
  // Whether half a second in all has been heard of this part of the track.
  bool has_heard(double from, double until);

private:
  const test_support::SoundServer& server_;
  const std::string track_;
  std::unordered_map<std::string_view, std::size_t> pieces_;  // offsets, by their first bytes
  std::size_t scanned_;
  std::vector<double> heard_;
};

}  // namespace e2e
