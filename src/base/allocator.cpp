#include "base/allocator.hpp"

#include <malloc.h>

namespace base {

void tune_allocator() {
  // With a heap for each thread, what one worker freed after a large answer serves no other.
  mallopt(M_ARENA_MAX, 1);

  // A track's file is mapped apart, and so goes back to the system when it is dropped. Left alone,
  // glibc raises this limit to the first such block that is freed, and keeps later ones.
  constexpr int large_block = 2 << 20;
  mallopt(M_MMAP_THRESHOLD, large_block);
  // The smaller blocks of an animation's frames are reused without asking the system again.
  mallopt(M_TRIM_THRESHOLD, 2 * large_block);
}

}  // namespace base
