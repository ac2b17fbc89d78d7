// The signed-in user's account.
#pragma once

#include "service/models/account.hpp"
#include "service/transport.hpp"

namespace service {

// A status that holds an account is also kept in the client, for `account_uid`.
Reply<Status> account_status(SharedClient client);

}  // namespace service
