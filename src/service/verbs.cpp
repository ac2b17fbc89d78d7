/*
 * Builds the kinds of request on top of the transport functions. The two API verbs put the
 * client's base address before the path and hand over; the reads of other addresses build a
 * request, adjust it and send it once.
 */
#include "service/verbs.hpp"

#include "base/text.hpp"
#include "service/answer.hpp"

namespace service {

Reply<base::Json> get_json_query(SharedClient client, std::string path, Params query) {
  // `client` is copied, not moved: the next argument reads it too, and the order in which
  // arguments are evaluated is not fixed.
  return get_with_retry(client, client->settings.base_url + path, std::move(query));
}

Reply<base::Json> post_form_value(SharedClient client, std::string path, Params form) {
  return post_once(client, client->settings.base_url + path, std::move(form));
}

Reply<std::string> get_bytes_once(SharedClient client, std::string url) {
  auto request = get_request(client, std::move(url));
  request.http.timeout = client->settings.timing.download_timeout;
  request.judges_sign_in = false;
  return send_once(std::move(client), std::move(request));
}

Reply<std::string> get_text_once(SharedClient client, std::string url) {
  const auto bytes = AWAIT(get_bytes_once(std::move(client), std::move(url)));
  co_return bytes.map(base::valid_utf8);
}

Reply<base::Json> get_json_elsewhere(SharedClient client, std::string url, Params query) {
  auto request = get_request(client, std::move(url), query);
  // Replaces the whole header set that `get_request` filled in, so the other service sees nothing
  // of it but the user agent.
  request.http.headers = only_headers(*client, {"user-agent"});
  request.judges_sign_in = false;
  const auto body = AWAIT(send_once(client, std::move(request)));
  co_return body.and_then(unwrap_result);
}

}  // namespace service
