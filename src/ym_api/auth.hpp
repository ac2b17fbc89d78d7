// The OAuth device-code sign-in and the token refresh.
#pragma once

#include <chrono>

#include "base/async.hpp"
#include "ym_api/account.hpp"
#include "ym_api/error.hpp"

namespace ym_api {

base::Async<Result<DeviceCode>> request_device_code();

base::Async<Result<PollOutcome>> poll_device_token(DeviceCode code);

// Whether they can be refreshed and have less than seven days left.
bool needs_refresh(const Credentials& credentials, std::chrono::system_clock::time_point now);

// Renews the credentials and stores the new ones. `Unauthorized` says that they can never be
// renewed; after any other error a later attempt may succeed.
base::Async<Result<Credentials>> refresh_credentials(Credentials credentials);

}  // namespace ym_api
