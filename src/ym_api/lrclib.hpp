// LRCLIB, the open database of lyrics.
#pragma once

#include "service/client.hpp"
#include "service/reply.hpp"
#include "ym_api/listening.hpp"

namespace ym_api {

// Synchronised if it has them so. No lines for an instrumental; `NotFound` for an unknown track.
service::Reply<std::vector<LyricLine>> lrclib_lines(service::SharedClient api, TrackSummary track);

}  // namespace ym_api
