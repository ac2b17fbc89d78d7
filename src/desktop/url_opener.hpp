// Opening a web page in the user's browser.
#pragma once

#include <chrono>
#include <string>

#include "base/async.hpp"
#include "base/result.hpp"

namespace desktop {

// How long a launcher has to tell that it found no browser.
inline constexpr std::chrono::milliseconds launcher_patience = std::chrono::seconds(3);

// What a started launcher made of the address. It fails when the launcher ends with a failing
// status within the patience, and succeeds when it ends well or is still running by then: a
// launcher may run for as long as the browser does.
using Launch = base::Async<base::Result<void>>;

// Takes http and https addresses only, and fails when no launcher can be started. Does not wait
// for the launcher, which is reaped whether or not its launch is awaited.
base::Result<Launch> open_url(const std::string& url,
                              std::chrono::milliseconds patience = launcher_patience);

}  // namespace desktop
