// The present time, in the two forms in which requests carry it.
#pragma once

#include <cstdint>
#include <string>

namespace service {

// Seconds since the Unix epoch.
std::int64_t unix_now();

// Such as "2024-05-01T12:30:45.120Z".
std::string iso_8601_now();

}  // namespace service
