// The kinds of request that operations are made of. A `path` starts with "/" and follows the
// client's base address; the caller encodes the identifiers in it. JSON answers come without their
// "result" envelope.
#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/json.hpp"
#include "service/transport.hpp"

namespace service {

// A GET that is tried again after a passing failure.
Reply<base::Json> get_json_query(SharedClient client, std::string path, Params query = {});

// A form POST, sent once.
Reply<base::Json> post_form_value(SharedClient client, std::string path, Params form = {});

// Reads of an address that an answer names, sent once and given the time of a download. A refusal
// is `Http`, never `Unauthorized`: only the API itself can sign the user out.
Reply<std::string> get_bytes_once(SharedClient client, std::string url);
Reply<std::string> get_text_once(SharedClient client, std::string url);

// A GET of another service, sent once with the user agent and no other default header. A refusal
// is `Http` here too.
Reply<base::Json> get_json_elsewhere(SharedClient client, std::string url, Params query);

// The answer, leniently decoded.
template <class T>
Reply<T> decoded(SharedClient client, Reply<base::Json> request) {
  auto answer = AWAIT(std::move(request));
  if (!answer) co_return base::fail(std::move(answer.error()));
  co_return decode_response<T>(client->settings.repair_observer, std::move(*answer));
}

template <class T>
Reply<T> get_json(const SharedClient& client, std::string path, Params query = {}) {
  return decoded<T>(client, get_json_query(client, std::move(path), std::move(query)));
}

template <class T>
Reply<T> post_form(const SharedClient& client, std::string path, Params form) {
  return decoded<T>(client, post_form_value(client, std::move(path), std::move(form)));
}

}  // namespace service
