#include "ym_api/credentials.hpp"

#include <atomic>

#include "base/log.hpp"
#include "desktop/keyring.hpp"
#include "service/models/reader.hpp"

namespace ym_api {
namespace {

constexpr desktop::KeyringEntry token_entry{.service = "tulvo", .user = "yandex-music"};

struct StoredCredentials {
  static constexpr bool snake_case_keys = true;

  std::optional<std::string> access_token;
  std::optional<std::string> refresh_token;
  std::optional<std::uint64_t> expires_at;
};

std::optional<Credentials> from_secret(std::string_view secret) {
  const auto json =
      base::parse_json_with_unique({"access_token", "refresh_token", "expires_at"}, secret);
  if (!json) return std::nullopt;
  const auto stored = service::from_value<StoredCredentials>(*json);
  if (!stored || !stored->access_token) return std::nullopt;
  return Credentials{*stored->access_token, stored->refresh_token, stored->expires_at};
}

template <class T>
std::string json_or_null(const std::optional<T>& value) {
  return value ? base::compact_json(*value) : "null";
}

// Written by hand, since a JSON object would sort the keys.
std::string to_secret(const Credentials& credentials) {
  return fmt::format(R"({{"access_token":{},"refresh_token":{},"expires_at":{}}})",
                     base::compact_json(credentials.access_token),
                     json_or_null(credentials.refresh_token), json_or_null(credentials.expires_at));
}

// These three block, so they run only as keyring tasks.
base::Result<std::optional<Credentials>> load_token() {
  return desktop::read_secret(token_entry).map([](const auto& secret) {
    return secret ? from_secret(*secret) : std::nullopt;
  });
}

base::Result<void> save_token(const Credentials& credentials) {
  return desktop::write_secret(token_entry, to_secret(credentials));
}

base::Result<void> delete_token() {
  return desktop::delete_secret(token_entry);
}

// Tasks that are spawned in order may start in any. Each change replaces the whole entry, so one
// that finds a later change already made has nothing left to do.
base::Async<base::Result<void>> in_order(std::function<base::Result<void>()> change) {
  static std::atomic<std::uint64_t> asked = 0;
  static std::uint64_t latest_run = 0;  // keyring tasks only
  return desktop::keyring_task([place = ++asked, change = std::move(change)] {
    if (place < latest_run) return base::Result<void>();
    latest_run = place;
    return change();
  });
}

}  // namespace

base::Async<base::Result<std::optional<Credentials>>> load_credentials() {
  std::optional<Credentials> credentials;
  const auto read = AWAIT(desktop::keyring_task([&credentials] {
    return load_token().map([&](auto loaded) { credentials = std::move(loaded); });
  }));
  if (!read) co_return base::fail(read.error());
  co_return credentials;
}

base::Async<base::Result<void>> store_credentials(const Credentials& credentials) {
  return in_order([credentials] { return save_token(credentials); });
}

base::Async<base::Result<void>> forget_credentials() {
  return in_order(delete_token);
}

// The read and the delete make one keyring task, which leaves another process the least time to
// store between them.
base::Async<base::Result<void>> forget_credentials_of(std::string access_token) {
  return in_order([access_token = std::move(access_token)]() -> base::Result<void> {
    const auto stored = load_token();
    if (!stored) return base::fail(stored.error());
    if (!*stored || (*stored)->access_token != access_token) return {};
    return delete_token();
  });
}

base::Async<void> report_keyring_failure(base::Async<base::Result<void>> change) {
  const auto changed = AWAIT(std::move(change));
  if (!changed) base::log("keychain: {}", changed.error());
}

}  // namespace ym_api
