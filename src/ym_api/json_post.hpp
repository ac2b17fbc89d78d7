// The JSON POST of the radio requests, which has its own headers and its own errors.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "base/async.hpp"
#include "base/json.hpp"
#include "ym_api/client.hpp"
#include "ym_api/error.hpp"

namespace ym_api {

// Sent once. The answer comes without its "result" envelope, and is null when it is not JSON.
// A status of 401 or 403 is `Unauthorized` and one from 500 is `Network`, both "{path}: {status}";
// any other failure status is `Api` "{path}: {status} {message}".
base::Async<Result<base::Json>> post_json_signed_in(YmClient client, std::string path,
                                                    base::Json body);

}  // namespace ym_api
