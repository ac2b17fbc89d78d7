#include "service/api/own.hpp"

#include <fmt/core.h>

namespace service {
namespace {

using Verb = Reply<base::Json> (*)(SharedClient, std::string, Params);

Reply<base::Json> send_own(Verb verb, SharedClient client, std::string path, Params params) {
  const auto uid = account_uid(*client);
  if (!uid) co_return base::fail(uid.error());
  auto answer = AWAIT(verb(client, fmt::format("/users/{}{}", *uid, path), std::move(params)));
  co_return answer;
}

}  // namespace

Reply<base::Json> get_own(SharedClient client, std::string path, Params query) {
  return send_own(get_json_query, std::move(client), std::move(path), std::move(query));
}

Reply<base::Json> post_own(SharedClient client, std::string path, Params form) {
  return send_own(post_form_value, std::move(client), std::move(path), std::move(form));
}

}  // namespace service
