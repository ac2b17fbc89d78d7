// The records of signing in and of the session. No debug text here shows a secret.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include <boost/describe/class.hpp>

#include "ym_api/client.hpp"

namespace ym_api {

struct Credentials {
  std::string access_token;
  std::optional<std::string> refresh_token;  // none for a pasted token
  std::optional<std::uint64_t> expires_at;   // seconds since the Unix epoch

  bool operator==(const Credentials&) const = default;
  std::string debug_text() const;
};

// Both durations are small enough to be added to a clock's time.
struct DeviceCode {
  std::string user_code;
  std::string verification_url;
  std::string device_code;
  std::chrono::seconds expires_in{};
  std::chrono::seconds interval{};

  std::string debug_text() const;
};

struct Pending {};
struct Granted {
  Credentials credentials;
};
using PollOutcome = std::variant<Pending, Granted>;

struct AccountSummary {
  static constexpr auto debug_name = "Account";

  std::uint64_t uid = 0;
  std::string login;
  std::string name;
  bool has_plus = false;
  std::optional<std::string> subscription_end;  // begins with YYYY-MM-DD
};
BOOST_DESCRIBE_STRUCT(AccountSummary, (), (uid, login, name, has_plus, subscription_end))

struct SignedIn {
  YmClient client;
  AccountSummary account;
};
struct SignedOut {};
// Credentials are stored, but the service could not be reached to check them.
struct Unreachable {};
using SessionState = std::variant<SignedIn, SignedOut, Unreachable>;

}  // namespace ym_api
