// One request and its answer through libcurl: the step that `fetch` repeats for each redirect.
#pragma once

#include "base/http.hpp"

namespace base::detail {

struct HttpExchange {
  HttpResponse response;
  std::string location;  // the absolute address that a redirect names; otherwise empty
};

// Sends every header that it is given.
Async<Result<HttpExchange, HttpError>> http_exchange(HttpRequest request);

}  // namespace base::detail
