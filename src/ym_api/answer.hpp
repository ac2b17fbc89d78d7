// From the outcome of a request to that of an operation.
#pragma once

#include <type_traits>
#include <utility>

#include "base/json.hpp"
#include "service/reply.hpp"
#include "ym_api/service_error.hpp"

namespace ym_api {

// The answer as `convert` makes it into a display record.
template <class T, class Convert>
base::Async<Result<std::invoke_result_t<Convert, const T&>>> converted(service::Reply<T> request,
                                                                       Convert convert) {
  const auto answer = AWAIT(std::move(request));
  if (!answer) co_return fail(answer.error());
  co_return convert(*answer);
}

// A change is acknowledged by the text "ok" or by an object with a revision.
Result<void> acknowledgement(const service::Result<base::Json>& answer);
base::Async<Result<void>> acknowledged(service::Reply<base::Json> request);

// For a part that a page can do without: only a refused token is still worth failing for.
template <class T>
service::Reply<T> empty_on_failure(service::Reply<T> request) {
  auto answer = AWAIT(std::move(request));
  if (!answer && answer.error().kind != service::ApiError::Unauthorized) co_return T{};
  co_return std::move(answer);
}

// Of several answers that failed, a refused token comes before the first of the others.
template <class... T>
std::optional<service::ApiError> first_failure(const service::Result<T>&... answers) {
  std::optional<service::ApiError> failure;
  const auto note = [&](const auto& answer) {
    if (answer) return;
    if (!failure || answer.error().kind == service::ApiError::Unauthorized)
      failure = answer.error();
  };
  (note(answers), ...);
  return failure;
}

}  // namespace ym_api
