// Downloading a track's audio, and any other file that an answer names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/async.hpp"
#include "ym_api/client.hpp"
#include "ym_api/error.hpp"
#include "ym_api/listening.hpp"

namespace ym_api {

base::Async<Result<Audio>> load_track_audio(YmClient client, std::string track_id, Quality quality);

// Tries the mirrors in order. With a key, in hexadecimal, the file is decrypted.
base::Async<Result<base::SharedBytes>> download_stream(YmClient client,
                                                       std::vector<std::string> mirrors,
                                                       std::optional<std::string> key);

}  // namespace ym_api
