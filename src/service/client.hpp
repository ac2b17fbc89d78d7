// What every request to the service needs, built once and shared by all of them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>

#include "base/http.hpp"
#include "service/error.hpp"
#include "service/models/decode.hpp"
#include "service/timing.hpp"

namespace service {

struct Status;

// The language of the content.
enum class ApiLanguage : std::uint8_t { Ru, En, Uk, Uz, Us, Kk, Hy };

// Two letters, such as "ru".
std::string_view language_code(ApiLanguage language);

struct ClientSettings {
  std::string base_url;
  std::string token_domain;
  std::string user_agent;
  base::HttpHeaders extra_headers;  // each replaces an earlier one of its name, in any case
  std::optional<std::string> token;
  ApiLanguage api_language = ApiLanguage::Ru;
  Timing timing;
  RepairObserver repair_observer;
};

// Those of the process's deployment, without a token.
ClientSettings default_client_settings();

// The signed-in account's status as last read. Any thread may use it.
class StatusSlot {
public:
  std::shared_ptr<const Status> get() const;
  void replace(Status status);

private:
  mutable std::shared_mutex mutex_;
  std::shared_ptr<const Status> status_;
};

struct ApiClient {
  ClientSettings settings;
  base::HttpHeaders headers;
  mutable StatusSlot status;

  std::string debug_text() const { return "ApiClient { .. }"; }
};

using SharedClient = std::shared_ptr<const ApiClient>;

// Fails when the token, the user agent or an extra header cannot be sent.
Result<SharedClient> build_http_client(ClientSettings settings);

// The default headers of these names.
base::HttpHeaders only_headers(const ApiClient& client,
                               std::initializer_list<std::string_view> names);

// Whether the token may be sent there.
bool may_authorize(const ApiClient& client, const base::Origin& origin);

// The given id, else the signed-in user's, which is known once the account status has been read.
Result<std::uint64_t> account_uid(const ApiClient& client, std::optional<std::uint64_t> given = {});

std::optional<std::uint64_t> user_id(const Status& status);

}  // namespace service
