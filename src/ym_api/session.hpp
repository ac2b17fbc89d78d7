// Starting, renewing and ending the signed-in session. `russian` chooses the content language.
#pragma once

#include "base/async.hpp"
#include "ym_api/account.hpp"
#include "ym_api/credentials.hpp"
#include "ym_api/error.hpp"

namespace ym_api {

// Signs in with the credentials in the keyring, refreshing them when needed. It deletes them only
// when the service has refused them, they cannot be renewed and the keyring still holds them; when
// it holds others by then, it signs in with those. Restores run one at a time.
base::Async<SessionState> restore_session(bool russian);

// Stores the credentials of a finished sign-in and connects with them.
base::Async<Result<SignedIn>> load_account(Credentials credentials, bool russian);

// Connects without touching the keyring.
base::Async<Result<SignedIn>> connect_account(Credentials credentials, bool russian);

base::Async<Result<AccountSummary>> refresh_account(YmClient client);

base::Async<Result<YmClient>> switch_content_language(YmClient client, bool russian);

}  // namespace ym_api
