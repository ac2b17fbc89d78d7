/*
 * Turns a ClientError into text in two forms, one for debugging that names the kind and one for
 * display. CodeExpired and Denied have fixed wording in both, while the other kinds carry the
 * error's text.
 */
#include "ym_api/error.hpp"

#include "base/debug_text.hpp"

namespace ym_api {

std::string ClientError::debug_text() const {
  const auto payload = "(" + base::debug_text(text) + ")";
  switch (kind) {
    case Unauthorized: return "Unauthorized" + payload;
    case CodeExpired: return "CodeExpired";
    case Denied: return "Denied";
    case Network: return "Network" + payload;
    // Api is handled after the switch, so a kind added to the enum without its own case would also
    // come out as Api.
    case Api: break;
  }
  return "Api" + payload;
}

std::string display_text(const ClientError& error) {
  switch (error.kind) {
    case ClientError::Unauthorized: return "unauthorized: " + error.text;
    case ClientError::CodeExpired: return "sign-in code expired";
    case ClientError::Denied: return "sign-in was declined";
    case ClientError::Network: return "network: " + error.text;
    case ClientError::Api: break;
  }
  return "api: " + error.text;
}

}  // namespace ym_api
