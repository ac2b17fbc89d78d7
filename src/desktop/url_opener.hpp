// Opening a web page in the user's browser.
#pragma once

#include <string>

#include "base/result.hpp"

namespace desktop {

// Takes http and https addresses only. Succeeds when a launcher has been started, and does not
// wait for it.
base::Result<void> open_url(const std::string& url);

}  // namespace desktop
