// The OAuth server: device codes and tokens.
#include <fmt/core.h>

#include "stand_in/routes/call.hpp"

namespace stand_in {
namespace {

using Status = DeviceCode::Status;

constexpr std::chrono::seconds code_life{300};
constexpr std::chrono::seconds poll_interval{3};
// The answer gives this in seconds, as 31,536,000.
constexpr std::chrono::seconds token_life = std::chrono::days(365);

// OAuth errors have their own flat shape, with "error" as a string, so refuse, which nests an
// object there, cannot be used. The status is 400 in every case.
[[noreturn]] void refuse_grant(std::string_view name, std::string_view description) {
  throw Answer{400, Json{{"error", name}, {"error_description", description}}.dump()};
}

Response device_code(const Call& call) {
  if (call.form("client_id") != client_id) refuse_grant("invalid_client", "Client not found");
  const std::string code = "device-" + unique_text();
  std::string user_code;
  // The dice are seeded from the device code, and the alphabet leaves out i, l, o, 0 and 1, which
  // are easily confused. The user code is shown but not stored with the grant.
  for (Dice dice(seed_of(code)); user_code.size() < 8;) {
    user_code += dice.pick(std::string_view("abcdefghjkmnpqrstuvwxyz23456789"));
  }
  const std::string host = value_of(call.request.headers, "host").value_or("");
  // Stores just the time of creation and leaves the other fields at their defaults. The steady
  // clock keeps a code's age right when the system time is changed.
  call.state.grants.lock()->device_codes[code] = {std::chrono::steady_clock::now()};
  return json_response({{"device_code", code},
                        {"user_code", user_code},
                        {"verification_url", fmt::format("http://{}/oauth/device", host)},
                        {"interval", poll_interval.count()},
                        {"expires_in", code_life.count()}});
}

User spend_device_code(Grants& grants, const std::string& text, const Options& options) {
  if (!grants.device_codes.contains(text)) refuse_grant("invalid_grant", "Unknown code");
  // A reference, so that the changes of status below stay in the grants. The caller must hold
  // their lock.
  DeviceCode& code = grants.device_codes.at(text);
  if (code.status == Status::Waiting) {
    const auto age = std::chrono::steady_clock::now() - code.made_at;
    // No timer runs: a waiting code's status is settled when the client polls. Expiry is tested
    // last and wins, so with confirm_after at 5 seconds a code first polled after 300 is granted
    // and at once expired.
    if (options.confirm_after && age >= *options.confirm_after) code.status = Status::Granted;
    if (age >= code_life) code.status = Status::Expired;
  }
  // The cases need no break because refuse_grant does not return. Only a granted code gets past
  // the switch.
  switch (code.status) {
    case Status::Waiting: refuse_grant("authorization_pending", "The user has not answered yet");
    case Status::Declined: refuse_grant("access_denied", "The user said no");
    case Status::Expired: refuse_grant("expired_token", "The code is too old");
    case Status::Spent: refuse_grant("invalid_grant", "The code has been used");
    case Status::Granted: break;
  }
  // The code is marked, not removed, so that a second use is told it has been used instead of
  // being unknown.
  code.status = Status::Spent;
  return code.user;
}

User spend_refresh_token(Grants& grants, const std::string& token) {
  // Finding and removing the token is one step, so it works once, and the client must go on with
  // the new one from the same answer.
  const auto spent = grants.refresh_tokens.extract(token);
  if (!spent) refuse_grant("invalid_grant", "Unknown refresh token");
  return spent.mapped();
}

Response token(const Call& call) {
  if (call.form("client_id") != client_id || call.form("client_secret") != client_secret) {
    refuse_grant("invalid_client", "Client not found");
  }
  const std::string type = call.form("grant_type");
  if (type != "device_code" && type != "refresh_token") {
    refuse_grant("unsupported_grant_type", "Unknown grant type");
  }
  // One lock covers spending and issuing, so two requests cannot both spend the same code.
  const auto grants = call.state.grants.lock();
  const Tokens tokens = grants->issue(
      type == "device_code" ? spend_device_code(*grants, call.form("code"), call.state.options)
                            : spend_refresh_token(*grants, call.form("refresh_token")));
  return json_response({{"access_token", tokens.access},
                        {"refresh_token", tokens.refresh},
                        {"token_type", "bearer"},
                        {"expires_in", token_life.count()}});
}

Response confirmation_page(const Call&) {
  return page_response("There is nothing to enter: in the demo the code confirms itself.");
}

}  // namespace

// These handlers return a Response, so they need no token, which a client at this stage does not
// have yet, and their JSON is sent without the envelope.
Routes oauth_routes() {
  return {{"POST", "/oauth/device/code", device_code},
          {"POST", "/oauth/token", token},
          {"GET", "/oauth/device", confirmation_page}};
}

}  // namespace stand_in
