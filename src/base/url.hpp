// Web addresses, read by the same parser that the HTTP client uses.
#pragma once

#include <optional>
#include <string>

namespace base {

struct Origin {
  bool secure = false;  // https
  std::string host;     // in lower case
  int port = 0;

  bool operator==(const Origin&) const = default;
};

// None for anything but an absolute http or https address.
std::optional<Origin> origin_of(const std::string& url);

}  // namespace base
