// A track's lyrics, from the service or from LRCLIB.
#pragma once

#include <optional>

#include "base/async.hpp"
#include "ym_api/client.hpp"
#include "ym_api/error.hpp"
#include "ym_api/listening.hpp"

namespace ym_api {

// None when the track has no lyrics.
base::Async<Result<std::optional<Lyrics>>> load_lyrics(YmClient client, TrackSummary track);

}  // namespace ym_api
