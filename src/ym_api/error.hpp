// The error of every service operation, in the kinds that the application tells apart.
#pragma once

#include <string>
#include <utility>

#include "base/result.hpp"

namespace ym_api {

struct ClientError {
  enum Kind { Unauthorized, CodeExpired, Denied, Network, Api };

  Kind kind;
  std::string text;  // empty for CodeExpired and Denied

  bool operator==(const ClientError&) const = default;
  std::string debug_text() const;
};

std::string display_text(const ClientError& error);

template <class T>
using Result = base::Result<T, ClientError>;

inline auto fail(ClientError::Kind kind, std::string text = {}) {
  return base::fail(ClientError{kind, std::move(text)});
}

}  // namespace ym_api
