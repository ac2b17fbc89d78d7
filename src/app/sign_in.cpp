/*
 * Works out what the sign-in screen shows: the countdown and the copy label from a pending code's
 * times, and the messages for failures. Both times are measured against `now` of the latest tick,
 * so nothing here reads a clock. A failure state starts from a fresh SignInScreen, which drops the
 * pending code and the typed token.
 */
#include "app/sign_in.hpp"

#include <algorithm>

#include "i18n/translate.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;

constexpr auto copied_label_time = 2s;

std::string_view english_error_text(ym_api::ClientError::Kind kind) {
  using enum ym_api::ClientError::Kind;
  switch (kind) {
    case Unauthorized: return "Yandex didn't accept the sign-in. Get a new code to try again.";
    case CodeExpired:
      return "The code expired before it was confirmed. Get a new code to try again.";
    case Denied:
      return "Access was declined on Yandex's page. Get a new code if that was a mistake.";
    case Network: return "Can't reach Yandex. Check your connection and try again.";
    case Api: break;
  }
  return "Yandex sent an unexpected answer. Try again in a moment.";
}

}  // namespace

std::chrono::seconds time_left(const PendingCode& pending) {
  // Rounds down: with 300 s granted and 10.5 s gone, 289.5 s reads as 289. A tick after the expiry
  // gives a negative rest, which becomes 0.
  const auto left = pending.code.expires_in - (pending.now - pending.started_at);
  return std::max(std::chrono::floor<std::chrono::seconds>(left), 0s);
}

bool just_copied(const PendingCode& pending) {
  return pending.copied_at && pending.now - *pending.copied_at < copied_label_time;
}

SignInScreen sign_in_failed_state(ym_api::ClientError::Kind kind) {
  return {.error = sign_in_error_text(kind)};
}

SignInScreen token_rejected_state() {
  const auto text = i18n::tr("Yandex didn't accept that token. Check it and paste it again.");
  return {.error = std::string(text), .show_token = true};
}

std::string sign_in_error_text(ym_api::ClientError::Kind kind) {
  return std::string(i18n::tr(english_error_text(kind)));
}

}  // namespace app
