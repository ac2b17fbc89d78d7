#include "service/client.hpp"

#include <algorithm>
#include <mutex>

#include "base/text.hpp"
#include "service/deployment.hpp"
#include "service/models/account.hpp"

namespace service {
namespace {

constexpr auto client_identification = "YandexMusicAndroid/24023621";
constexpr auto default_user_agent = "dremvo/0.3.2";

auto invalid(const std::string& part) {
  return fail(ApiError::InvalidResponse, "invalid " + part);
}

Result<base::HttpHeaders> default_headers(const ClientSettings& settings) {
  if (!base::is_header_value(settings.user_agent)) return invalid("user agent");
  base::HttpHeaders headers{{"x-yandex-music-client", client_identification},
                            {"user-agent", settings.user_agent},
                            {"accept-language", std::string(language_code(settings.api_language))}};
  if (const auto& token = settings.token) {
    if (!base::is_header_value(*token)) return invalid("token");
    headers.emplace_back("authorization", "OAuth " + *token);
  }
  for (const auto& [name, value] : settings.extra_headers) {
    if (!base::is_header_name(name)) return invalid("header name");
    if (!base::is_header_value(value)) return invalid("header value");
    base::set_header(headers, base::ascii_lower(name), value);
  }
  return headers;
}

}  // namespace

std::string_view language_code(ApiLanguage language) {
  constexpr std::string_view codes[] = {"ru", "en", "uk", "uz", "us", "kk", "hy"};
  return codes[static_cast<std::size_t>(language)];
}

ClientSettings default_client_settings() {
  const auto& deployed = deployment();
  return {.base_url = deployed.api_url,
          .token_domain = base::ascii_lower(deployed.token_domain),
          .user_agent = default_user_agent,
          .timing = deployed.timing};
}

std::shared_ptr<const Status> StatusSlot::get() const {
  const std::shared_lock lock(mutex_);
  return status_;
}

void StatusSlot::replace(Status status) {
  const std::lock_guard lock(mutex_);
  status_ = std::make_shared<const Status>(std::move(status));
}

Result<SharedClient> build_http_client(ClientSettings settings) {
  auto headers = default_headers(settings);
  if (!headers) return base::fail(std::move(headers.error()));
  return SharedClient(new ApiClient{std::move(settings), std::move(*headers)});
}

base::HttpHeaders only_headers(const ApiClient& client,
                               std::initializer_list<std::string_view> names) {
  auto headers = client.headers;
  std::erase_if(headers,
                [&](const auto& header) { return std::ranges::count(names, header.first) == 0; });
  return headers;
}

bool may_authorize(const ApiClient& client, const base::Origin& origin) {
  if (origin == base::origin_of(client.settings.base_url)) return true;
  const auto& domain = client.settings.token_domain;
  return origin.secure && !domain.empty() && ('.' + origin.host).ends_with('.' + domain);
}

Result<std::uint64_t> account_uid(const ApiClient& client, std::optional<std::uint64_t> given) {
  if (given) return *given;
  const auto status = client.status.get();
  if (const auto uid = status ? user_id(*status) : std::nullopt) return *uid;
  return fail(ApiError::IdMissing, "user id: pass one explicitly or call init() first");
}

std::optional<std::uint64_t> user_id(const Status& status) {
  if (!status.account || status.account->uid.value_or(-1) < 0) return std::nullopt;
  return *status.account->uid;
}

}  // namespace service
