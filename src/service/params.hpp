// The pairs of a query or a form, and the encoding of what goes into an address.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace service {

// The value is raw: the transport encodes it.
struct Param {
  Param(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}

  // A number in decimal, a flag as "true" or "false".
  Param(std::string name, std::integral auto value)
      : Param(std::move(name), fmt::format("{}", value)) {}

  std::string name;
  std::string value;
};

// In the order of the wire; names may repeat.
using Params = std::vector<Param>;

// One pair for each value, all of the same name.
Params repeated_param(const std::string& name, std::vector<std::string> values);

// As application/x-www-form-urlencoded.
std::string form_encode(const Params& params);

// For an identifier that becomes one segment of a path.
std::string percent_encode(std::string_view text);

}  // namespace service
