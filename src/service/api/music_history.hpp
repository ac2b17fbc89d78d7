// The request for what the user has listened to.
#pragma once

#include "service/client.hpp"
#include "service/reply.hpp"

namespace service {

// The `track_key`s of at most `count` different tracks, the latest first.
Reply<std::vector<std::string>> recent_track_keys(SharedClient client, std::size_t count);

}  // namespace service
