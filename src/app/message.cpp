/*
 * Turns a message into text by passing its payload, in its concrete type, to the base helper.
 */
#include "app/message.hpp"

#include "base/debug_text.hpp"

namespace app {

std::string Message::debug_text() const {
  return visit([](const auto& payload) { return base::debug_text(payload); });
}

}  // namespace app
