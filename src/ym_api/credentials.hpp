// The credentials in the desktop keyring. Failures are the keyring's own texts.
//
// A change takes its place in line when its function is called, whenever it is awaited: so the
// delete of a sign-out cannot be overtaken by the store of an earlier sign-in.
#pragma once

#include <optional>

#include "base/async.hpp"
#include "base/result.hpp"
#include "ym_api/account.hpp"

namespace ym_api {

// None without an entry, and for one that cannot be read as credentials.
base::Async<base::Result<std::optional<Credentials>>> load_credentials();

base::Async<base::Result<void>> store_credentials(const Credentials& credentials);

base::Async<base::Result<void>> forget_credentials();

// As `forget_credentials`, but only while the entry holds `access_token`: credentials that another
// instance of the program has renewed meanwhile survive, and so does an entry that cannot be read.
base::Async<base::Result<void>> forget_credentials_of(std::string access_token);

// Awaits a change whose failure stops nothing, and only goes to standard error.
base::Async<void> report_keyring_failure(base::Async<base::Result<void>> change);

}  // namespace ym_api
