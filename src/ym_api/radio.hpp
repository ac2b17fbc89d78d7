// Stations, My Wave's settings, and what the service is told about listening.
#pragma once

#include <optional>
#include <vector>

#include "base/async.hpp"
#include "ym_api/client.hpp"
#include "ym_api/error.hpp"
#include "ym_api/listening.hpp"

namespace ym_api {

base::Async<Result<std::vector<StationSummary>>> load_stations(YmClient client);

base::Async<Result<WaveSettings>> load_wave_settings(YmClient client);
base::Async<Result<void>> save_wave_settings(YmClient client, WaveSettings settings);

// The settings seed a new session.
base::Async<Result<WaveBatch>> load_wave_batch(YmClient client, WaveRequest request,
                                               std::optional<WaveSettings> settings);

// These two write a failure to standard error.
base::Async<void> send_wave_feedback(YmClient client, WaveFeedback feedback);
base::Async<void> report_play(YmClient client, PlayReport report);

}  // namespace ym_api
