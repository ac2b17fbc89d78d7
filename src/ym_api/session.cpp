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

// A sign-in with stored credentials, and the credentials that it tried last: when it ends in
// `Unauthorized`, those are the ones refused.
struct Attempt {
  Result<SignedIn> session;
  Credentials last;
};

// Connects with the credentials, renewing them first when they expire soon, and once more with
// renewed ones when the token is no good.
base::Async<Attempt> sign_in_with(Credentials credentials, bool russian) {
  if (needs_refresh(credentials, std::chrono::system_clock::now())) {
    const auto renewed = AWAIT(refresh_credentials(credentials));
    if (renewed) credentials = *renewed;
  }
  if (base::is_header_value(credentials.access_token)) {
    auto session = AWAIT(connect_account(credentials, russian));
    if (session || session.error().kind != ClientError::Unauthorized) {
      co_return Attempt{std::move(session), std::move(credentials)};
    }
  }
  const auto renewed = AWAIT(refresh_credentials(credentials));
  if (!renewed) co_return Attempt{base::fail(renewed.error()), std::move(credentials)};
  auto session = AWAIT(connect_account(*renewed, russian));
  co_return Attempt{std::move(session), *renewed};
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

  // Another instance may renew the same credentials at the same time, and then the refresh here
  // is refused because that one spent the refresh token. So refused credentials are deleted only
  // while the keyring still holds them; whatever it holds instead is restored in their place.
  // A few rounds at most, however busy the other instances are.
  constexpr int max_attempts = 4;
  auto credentials = **stored;
  for (int attempts = 1;; ++attempts) {
    auto attempt = AWAIT(sign_in_with(credentials, russian));
    if (attempt.session) co_return std::move(*attempt.session);
    const auto error = attempt.session.error();
    if (error.kind != ClientError::Unauthorized) co_return Unreachable{};
    const auto forgotten = AWAIT(forget_credentials_of(attempt.last.access_token));
    const auto left = AWAIT(load_credentials());
    if (forgotten && left && *left && attempts < max_attempts) {
      credentials = **left;
      continue;
    }
    base::log("stored sign-in rejected: {}", display_text(error));
    if (!forgotten) base::log("keychain: {}", forgotten.error());
    co_return SignedOut{};
  }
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
