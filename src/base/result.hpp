// Failures are values: an operation that can fail returns a Result.
#pragma once

#include <string>
#include <utility>

#include <tl/expected.hpp>

namespace base {

template <class T, class Error = std::string>
using Result = tl::expected<T, Error>;

// Converts to any Result with this type of error.
template <class Error>
tl::unexpected<Error> fail(Error error) {
  return tl::unexpected<Error>(std::move(error));
}

inline tl::unexpected<std::string> fail(const char* text) {
  return fail(std::string(text));
}

}  // namespace base
