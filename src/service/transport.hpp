// Sending a request for a client: one attempt, or several with a pause between them.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "base/async.hpp"
#include "base/http.hpp"
#include "base/json.hpp"
#include "service/client.hpp"
#include "service/params.hpp"
#include "service/reply.hpp"

namespace service {

struct ApiRequest {
  base::HttpRequest http;
  // Whether a refusal by the origin asked says that the user's sign-in is no good.
  bool judges_sign_in = true;
};

// With the client's default headers and time-out, and the token only where it may go.
ApiRequest get_request(const SharedClient& client, std::string url, const Params& query = {});

// The body of an answer with a status from 200 to 299.
Reply<std::string> send_once(SharedClient client, ApiRequest request);

// These two give the JSON of the answer, without its "result" envelope. The GET is tried again
// after a passing failure, as far as the client's policy allows.
Reply<base::Json> get_with_retry(SharedClient client, std::string url, Params query);
Reply<base::Json> post_once(SharedClient client, std::string url, Params form);

// The pause before a retry, of which the first is number 0.
std::chrono::milliseconds retry_delay(const RetryPolicy& policy, std::uint32_t retry,
                                      std::optional<std::chrono::seconds> server_delay);

}  // namespace service
