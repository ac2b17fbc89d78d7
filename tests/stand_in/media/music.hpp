// Composes and plays a piece of music: chords, bass, melody and drums.
#pragma once

#include "stand_in/records.hpp"

namespace stand_in {

// The seed chooses the key, the tempo, the harmony, the tune and the instruments. The piece sounds
// from its first moment, and fades out over its last twentieth.
Samples synthesise(std::uint64_t seed, Milliseconds length);

}  // namespace stand_in
