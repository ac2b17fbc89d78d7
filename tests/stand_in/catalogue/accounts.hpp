// The two users, as the service finds them when it starts.
#pragma once

#include "stand_in/service.hpp"

namespace stand_in {

Account first_account(const Options& options);
Account second_account();

}  // namespace stand_in
