// A user of the service, as others see them.
#pragma once

#include "service/models/record.hpp"

namespace service {

struct User {
  std::optional<std::int64_t> uid;
  std::optional<std::string> login;
  std::optional<std::string> name;
  std::optional<std::string> display_name;
  std::optional<std::string> full_name;
  std::optional<std::string> sex;
  std::optional<bool> verified;
  std::vector<std::int64_t> regions;
};

}  // namespace service
