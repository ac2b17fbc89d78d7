// Requests are never cancelled, and their answers come in any order. So an answer counts only while
// the state still holds the ticket of its request; whatever drops or replaces that disowns it.
#pragma once

#include <memory>

namespace app {

using Ticket = std::shared_ptr<const void>;

inline Ticket new_ticket() {
  return std::make_shared<char>();
}

}  // namespace app
