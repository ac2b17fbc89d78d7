// Requests for clips. Their answers have no settled form, so a `Clip` from here holds only its id,
// title, duration, artists and pictures, picked from wherever they were found.
#pragma once

#include "service/client.hpp"
#include "service/models/video.hpp"
#include "service/reply.hpp"

namespace service {

// The first few.
Reply<std::vector<Clip>> artist_clips(SharedClient client, std::uint64_t artist_id);

Reply<std::vector<Clip>> liked_clips(SharedClient client);
Reply<void> set_clip_liked(SharedClient client, std::uint64_t id, bool liked);

}  // namespace service
