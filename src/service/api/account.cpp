#include "service/api/account.hpp"

#include "service/verbs.hpp"

namespace service {

Reply<Status> account_status(SharedClient client) {
  auto status = AWAIT(get_json<Status>(client, "/account/status"));
  if (status && status->account) client->status.replace(*status);
  co_return status;
}

}  // namespace service
