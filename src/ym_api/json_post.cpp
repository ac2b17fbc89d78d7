/*
 * Sends one JSON request with the signed-in user's token and sorts the outcome into a JSON answer
 * or a ClientError. The status is tested in order: success, refusal, server failure, then
 * everything else, which alone quotes the service's message.
 */
#include "ym_api/json_post.hpp"

#include <fmt/core.h>

#include "service/answer.hpp"
#include "service/transport.hpp"

namespace ym_api {
namespace {

base::HttpRequest json_request(const service::SharedClient& api, const std::string& path,
                               const base::Json& body) {
  auto request = service::get_request(api, api->settings.base_url + path).http;
  // Replaces the request's header list, keeping just the two named here before the content type is
  // added.
  request.headers = service::only_headers(*api, {"authorization", "x-yandex-music-client"});
  request.headers.emplace_back("content-type", "application/json");
  request.body = base::compact_json(body);
  return request;
}

std::string failure_message(const base::Json& answer, const std::string& text) {
  const auto& error = base::member(answer, "error");
  // The name stands in only when there is no message. If the chosen member is not a string, the
  // whole body text is used.
  const auto& message = base::member(error, error.contains("message") ? "message" : "name");
  return message.is_string() ? message.get<std::string>() : text;
}

}  // namespace

base::Async<Result<base::Json>> post_json_signed_in(YmClient client, std::string path,
                                                    base::Json body) {
  // Nothing is sent without a token, and the later `*client.token` relies on this check.
  if (!client.token) co_return fail(ClientError::Unauthorized, "not signed in");
  const auto response = AWAIT(base::fetch(json_request(client.api, path, body)));
  if (!response) co_return fail(ClientError::Network, response.error().text);

  const int status = response->status;
  const auto text = base::body_text(*response);
  auto answer = base::parse_json(text).value_or(base::Json());
  if (service::is_success(status)) co_return service::without_envelope(std::move(answer));

  const auto failure = fmt::format("{}: {}", path, status);
  // A refusal marked `foreign` is not reported as Unauthorized but goes on to the checks below.
  if (service::is_refusal(status) && !response->foreign) {
    co_return fail(ClientError::Unauthorized, failure);
  }
  if (service::is_server_failure(status)) co_return fail(ClientError::Network, failure);
  // The service's words may repeat the token, so it is taken out before they enter the error text.
  const auto message = service::without_secret(failure_message(answer, text), *client.token);
  co_return fail(ClientError::Api, failure + " " + message);
}

}  // namespace ym_api
