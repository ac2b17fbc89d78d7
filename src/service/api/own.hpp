// Requests below "/users/{uid}" of the signed-in user.
#pragma once

#include <string>

#include "service/verbs.hpp"

namespace service {

Reply<base::Json> get_own(SharedClient client, std::string path, Params query = {});
Reply<base::Json> post_own(SharedClient client, std::string path, Params form = {});

}  // namespace service
