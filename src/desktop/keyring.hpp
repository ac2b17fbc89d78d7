// Secrets in the desktop's keyring (the freedesktop Secret Service).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/async.hpp"
#include "base/result.hpp"

namespace desktop {

// Found by these two attributes, whichever program or schema stored it.
struct KeyringEntry {
  const char* service;
  const char* user;
};

// These block, for as long as the user takes over a prompt to unlock the keyring: call them inside
// a keyring task. A missing entry is no failure; one that stays locked is.
base::Result<std::optional<std::string>> read_secret(KeyringEntry entry);
base::Result<void> write_secret(KeyringEntry entry, const std::string& secret);
base::Result<void> delete_secret(KeyringEntry entry);

// Runs tasks off the workers, one at a time, in the order in which they are awaited. The exit of
// the process never waits for one.
base::Async<base::Result<void>> keyring_task(std::function<base::Result<void>()> task);

}  // namespace desktop
