// Random values from a generator of the calling thread's own. Not for keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace base {

// Uniform from 0 to `greatest`, both included.
std::uint64_t random_up_to(std::uint64_t greatest);

// ASCII letters and digits.
std::string random_alphanumeric(std::size_t count);

}  // namespace base
