/*
 * Decides whether the service's JSON answer to a change counts as success, directly or after
 * awaiting the request.
 */
#include "ym_api/answer.hpp"

#include <nlohmann/json.hpp>

namespace ym_api {

Result<void> acknowledgement(const service::Result<base::Json>& answer) {
  if (!answer) return fail(answer.error());
  // Any revision that is not null will do, even 0.
  if (*answer == "ok" || !base::member(*answer, "revision").is_null()) return {};
  return fail(ClientError::Api,
              "the api did not acknowledge the mutation: " + base::compact_json(*answer));
}

base::Async<Result<void>> acknowledged(service::Reply<base::Json> request) {
  const auto answer = AWAIT(std::move(request));
  co_return acknowledgement(answer);
}

}  // namespace ym_api
