// Answers a request as the service would when all is well with it.
#pragma once

#include "stand_in/server/listener.hpp"
#include "stand_in/server/state.hpp"

namespace stand_in {

Response route(State& state, const Request& request);

}  // namespace stand_in
