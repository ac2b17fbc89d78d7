// The process's HTTP client: one pool of connections, driven by one thread that starts with the
// first request. Certificates are checked, and only http and https addresses are fetched.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/async.hpp"
#include "base/result.hpp"
#include "base/url.hpp"

namespace base {

// Names in lower case. Headers to be sent must pass `is_header_name` and `is_header_value`.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

bool is_header_name(std::string_view text);

// Whether the text is free of control characters other than the tab.
bool is_header_value(std::string_view text);

// The first value of that name.
std::optional<std::string_view> header_value(const HttpHeaders& headers, std::string_view name);

// Takes the place of any header of that name.
void set_header(HttpHeaders& headers, std::string name, std::string value);

struct HttpRequest {
  std::string url;
  HttpHeaders headers;
  std::optional<std::string> body;      // makes the request a POST, which is never sent twice
  std::chrono::milliseconds timeout{};  // to the end of the body, redirects included
  // Which origins may see the "authorization" header, asked again after every redirect. Without it
  // none may.
  std::function<bool(const Origin&)> may_authorize;
};

struct HttpResponse {
  int status = 0;
  HttpHeaders headers;
  std::string body;      // decompressed
  bool foreign = false;  // a redirect led away from the origin that was asked
};

struct HttpError {
  enum Kind { TimedOut, Undecodable, Failed };

  Kind kind;
  std::string text;  // names a host at most, never a path or a query
};

using HttpResult = Result<HttpResponse, HttpError>;

// Follows redirects. An answer of any status is a success.
Async<HttpResult> fetch(HttpRequest request);

// The body in valid UTF-8, decoded by its byte-order mark, else by the character set that its
// content type names, else as UTF-8.
std::string body_text(const HttpResponse& response);

}  // namespace base
