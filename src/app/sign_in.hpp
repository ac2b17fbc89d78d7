// The state and the messages of the sign-in screen.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <variant>

#include "app/clock.hpp"
#include "ym_api/account.hpp"
#include "ym_api/error.hpp"

namespace app {

// A code that waits for the user's confirmation.
struct PendingCode {
  ym_api::DeviceCode code;
  Instant started_at;
  Instant now;  // of the latest tick
  Instant next_poll;
  std::optional<Instant> copied_at;
  bool polling = false;
};

struct SignInScreen {
  struct Idle {};
  struct Requesting {};
  using SignInPhase = std::variant<Idle, Requesting, PendingCode>;

  SignInPhase phase;
  std::string token;
  std::optional<std::string> error;  // translated
  bool show_token = false;
};

// Until the code expires, as of the latest tick. Never negative.
std::chrono::seconds time_left(const PendingCode& pending);

// The copy button reads "Copied".
bool just_copied(const PendingCode& pending);

SignInScreen sign_in_failed_state(ym_api::ClientError::Kind kind);
SignInScreen token_rejected_state();

// In the interface language.
std::string sign_in_error_text(ym_api::ClientError::Kind kind);

namespace msg::sign_in {

struct GetCode {};
struct CodeReady {
  ym_api::Result<ym_api::DeviceCode> result;
};
struct Tick {
  Instant now;
};
struct Polled {
  ym_api::Result<ym_api::PollOutcome> result;
  Instant started_at;  // of the code that was polled for, so that a cancelled one's answer is known
};
struct CopyCode {};
struct OpenPage {};
// The launcher that `OpenPage` started found no browser.
struct BrowserFailed {
  Instant started_at;  // of the code whose page it was to open
};
struct ToggleToken {};
struct TokenChanged {
  std::string text;

  std::string debug_text() const { return "TokenChanged(..)"; }
};
struct UseToken {};
struct Cancel {};

using Any = std::variant<GetCode, CodeReady, Tick, Polled, CopyCode, OpenPage, BrowserFailed,
                         ToggleToken, TokenChanged, UseToken, Cancel>;

}  // namespace msg::sign_in

using SignInMessage = msg::sign_in::Any;

}  // namespace app
