#include "ym_api/session.hpp"

#include "base/log.hpp"
#include "service/api/account.hpp"
#include "ym_api/auth.hpp"
#include "ym_api/convert.hpp"
#include "ym_api/service_error.hpp"

namespace ym_api {
namespace {

Result<YmClient> build_client(std::shared_ptr<const std::string> token, bool russian) {
  auto settings = service::default_client_settings();
  if (token) settings.token = *token;
  settings.api_language = russian ? service::ApiLanguage::Ru : service::ApiLanguage::En;
  auto api = service::build_http_client(std::move(settings));
  if (!api) return fail(api.error());
  return YmClient{std::move(*api), std::move(token)};
}

// As `connect_account`, and once more with renewed credentials when the token is no good.
base::Async<Result<SignedIn>> connect_or_renew(Credentials credentials, bool russian) {
  if (base::is_header_value(credentials.access_token)) {
    auto session = AWAIT(connect_account(credentials, russian));
    if (session || session.error().kind != ClientError::Unauthorized) co_return session;
  }
  const auto renewed = AWAIT(refresh_credentials(credentials));
  if (!renewed) co_return base::fail(renewed.error());
  co_return AWAIT(connect_account(*renewed, russian));
}

base::Async<SessionState> reject_stored_sign_in(ClientError error) {
  base::log("stored sign-in rejected: {}", display_text(error));
  AWAIT(report_keyring_failure(forget_credentials()));
  co_return SignedOut{};
}

base::Async<Result<SignedIn>> after(base::Async<void> first, base::Async<Result<SignedIn>> then) {
  AWAIT(std::move(first));
  co_return AWAIT(std::move(then));
}

}  // namespace

base::Async<SessionState> restore_session(bool russian) {
  // One at a time: a second restore reads what the first has renewed, where it would otherwise
  // spend the same refresh token again, be refused and delete the renewed sign-in.
  static auto& turn = *new base::Semaphore(1);
  const auto permit = AWAIT(turn.acquire());
  const auto stored = AWAIT(load_credentials());
  if (!stored) base::log("keychain: {}", stored.error());
  if (!stored || !*stored) co_return SignedOut{};

  auto credentials = **stored;
  if (needs_refresh(credentials, std::chrono::system_clock::now())) {
    const auto renewed = AWAIT(refresh_credentials(credentials));
    if (renewed) credentials = *renewed;
  }
  auto session = AWAIT(connect_or_renew(credentials, russian));
  if (session) co_return std::move(*session);
  if (session.error().kind != ClientError::Unauthorized) co_return Unreachable{};
  co_return AWAIT(reject_stored_sign_in(session.error()));
}

// No coroutine, so that the store takes its place in line now.
base::Async<Result<SignedIn>> load_account(Credentials credentials, bool russian) {
  return after(report_keyring_failure(store_credentials(credentials)),
               connect_account(credentials, russian));
}

base::Async<Result<SignedIn>> connect_account(Credentials credentials, bool russian) {
  const auto client =
      build_client(std::make_shared<const std::string>(credentials.access_token), russian);
  if (!client) co_return base::fail(client.error());
  auto account = AWAIT(refresh_account(*client));
  if (!account) co_return base::fail(account.error());
  co_return SignedIn{*client, std::move(*account)};
}

base::Async<Result<AccountSummary>> refresh_account(YmClient client) {
  const auto status = AWAIT(service::account_status(client.api));
  if (!status) co_return fail(status.error());
  auto account = account_summary(*status);
  if (!account) co_return fail(ClientError::Unauthorized, "account status has no user");
  co_return std::move(*account);
}

base::Async<Result<YmClient>> switch_content_language(YmClient client, bool russian) {
  auto switched = build_client(client.token, russian);
  if (!switched || !client.token) co_return switched;
  const auto status = AWAIT(service::account_status(switched->api));
  if (!status) co_return fail(status.error());
  co_return switched;
}

}  // namespace ym_api
