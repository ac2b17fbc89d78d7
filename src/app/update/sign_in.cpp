// The sign-in screen: a device code that the user confirms in a browser, or a pasted token.

#include "app/update/requests.hpp"
#include "base/match.hpp"
#include "base/text.hpp"
#include "desktop/url_opener.hpp"
#include "i18n/translate.hpp"
#include "ym_api/auth.hpp"
#include "ym_api/session.hpp"

namespace app {
namespace {

namespace sign_in = msg::sign_in;

// Tells `handle` to leave the screen and sign in with these credentials. Any other outcome is a
// task, and `return {}` in the steps below means an empty one, since `Task` is the first
// alternative.
struct Authorized {
  ym_api::Credentials credentials;
};
using SignInOutcome = std::variant<Task, Authorized>;

// Null unless a code is on the screen. The steps rely on this to ignore messages that come after a
// cancel or a failure.
PendingCode* pending_code(SignInScreen& screen) {
  return std::get_if<PendingCode>(&screen.phase);
}

SignInOutcome fail(SignInScreen& screen, ym_api::ClientError::Kind kind) {
  // This destroys the `PendingCode`, so a pointer to it must not be used after `fail`.
  screen.phase = SignInScreen::Idle{};
  screen.error = sign_in_error_text(kind);
  return {};
}

SignInOutcome step(SignInScreen& screen, const sign_in::GetCode&) {
  screen.error.reset();
  screen.phase = SignInScreen::Requesting{};
  return answer_with<sign_in::CodeReady>(ym_api::request_device_code());
}

SignInOutcome step(SignInScreen& screen, const sign_in::CodeReady& ready) {
  if (!ready.result) return fail(screen, ready.result.error().kind);
  const auto now = Clock::now();
  // `started_at` also serves as the code's identity: later answers carry it, and are matched
  // against the code shown. The first poll waits one full interval.
  screen.phase = PendingCode{.code = *ready.result,
                             .started_at = now,
                             .now = now,
                             .next_poll = now + ready.result->interval};
  return {};
}

// The ticks drive the polling. With an interval of 5 s, a code received at 0 s is first polled at
// the first tick from 5 s on; if that answer comes at 6 s, the next poll is due at 11 s. Expiry is
// tested first, so an expired code is not polled again.
SignInOutcome step(SignInScreen& screen, const sign_in::Tick& tick) {
  auto* pending = pending_code(screen);
  if (!pending) return {};
  pending->now = tick.now;
  if (tick.now - pending->started_at >= pending->code.expires_in) {
    return fail(screen, ym_api::ClientError::CodeExpired);
  }
  if (pending->polling || tick.now < pending->next_poll) return {};
  // Keeps a second poll from starting while one is in flight; the `Polled` step lowers it again.
  pending->polling = true;
  return toolkit::perform<Message>(
      ym_api::poll_device_token(pending->code),
      [started_at = pending->started_at](ym_api::Result<ym_api::PollOutcome> result) {
        return sign_in::Polled{std::move(result), started_at};
      });
}

// Only the answer for the code on the screen counts: after a cancel and a new code, the poll of
// the old one may still be on its way.
SignInOutcome step(SignInScreen& screen, const sign_in::Polled& polled) {
  auto* pending = pending_code(screen);
  if (!pending || polled.started_at != pending->started_at) return {};
  if (polled.result) {
    if (const auto* granted = std::get_if<ym_api::Granted>(&*polled.result)) {
      return Authorized{granted->credentials};
    }
  } else if (polled.result.error().kind != ym_api::ClientError::Network) {
    // A network error is not final and falls through to another try. Every other error ends the
    // attempt.
    return fail(screen, polled.result.error().kind);
  }
  pending->polling = false;
  // Counted from the arrival of the answer and not from the request, so a slow answer never
  // shortens the pause.
  pending->next_poll = Clock::now() + pending->code.interval;
  return {};
}

SignInOutcome step(SignInScreen& screen, const sign_in::CopyCode&) {
  auto* pending = pending_code(screen);
  if (!pending) return {};
  // The time of the last tick, so that it is on the same footing as `now`.
  pending->copied_at = pending->now;
  return Task::write_clipboard(pending->code.user_code);
}

void show_browser_failure(SignInScreen& screen, const PendingCode& pending) {
  screen.error = i18n::tr_format("Couldn't open your browser. Go to {} yourself.",
                                 {pending.code.verification_url});
}

// The GUI thread waits only for the launcher to start. Whether it found a browser comes later.
SignInOutcome step(SignInScreen& screen, const sign_in::OpenPage&) {
  const auto* pending = pending_code(screen);
  if (!pending) return {};
  auto launch = desktop::open_url(pending->code.verification_url);
  // A launcher that can't start is reported at once. One that starts and then fails is reported by
  // `BrowserFailed`.
  if (!launch) {
    show_browser_failure(screen, *pending);
    return {};
  }
  return toolkit::perform<Message>(
      std::move(*launch),
      [started_at = pending->started_at](base::Result<void> opened) -> std::optional<Message> {
        // Success sends no message at all.
        if (opened) return std::nullopt;
        return sign_in::BrowserFailed{started_at};
      });
}

// Only for the code on the screen: the page of a cancelled one is of no interest.
SignInOutcome step(SignInScreen& screen, const sign_in::BrowserFailed& failed) {
  const auto* pending = pending_code(screen);
  if (pending && failed.started_at == pending->started_at) show_browser_failure(screen, *pending);
  return {};
}

SignInOutcome step(SignInScreen& screen, const sign_in::ToggleToken&) {
  screen.show_token = !screen.show_token;
  return {};
}

SignInOutcome step(SignInScreen& screen, const sign_in::TokenChanged& changed) {
  screen.token = changed.text;
  return {};
}

SignInOutcome step(SignInScreen& screen, const sign_in::UseToken&) {
  const auto token = base::trim(screen.token);
  if (token.empty()) return {};
  // No refresh token is set here, and `handle` takes that as the sign of a pasted token. Blank
  // input never gets this far.
  return Authorized{{.access_token = std::string(token)}};
}

SignInOutcome step(SignInScreen& screen, const sign_in::Cancel&) {
  // Dropping the code is enough to cancel: a poll in flight is not stopped, but its answer finds
  // no code to match.
  screen.phase = SignInScreen::Idle{};
  screen.error.reset();
  return {};
}

// After `Authorized` the screen is gone, so nothing on it is tidied up.
SignInOutcome sign_in_update(SignInScreen& screen, const SignInMessage& message) {
  return std::visit([&](const auto& held) { return step(screen, held); }, message);
}

// The answer comes as `Connected`, which either enters the session or returns to the sign-in
// screen with an error.
Task load_account_task(const ym_api::Credentials& credentials) {
  return answer_with<msg::Connected>(ym_api::load_account(credentials, i18n::ui_russian));
}

}  // namespace

Task handle(App& app, const msg::SignIn& sign_in) {
  auto* phase = std::get_if<phase::SignIn>(&app.session);
  // Messages that arrive after the screen is gone, such as a late poll, are dropped.
  if (!phase) return {};
  return base::match(
      sign_in_update(phase->screen, sign_in.message), [](Task task) { return task; },
      [&](const Authorized& authorized) {
        const auto& credentials = authorized.credentials;
        // This destroys the screen that `phase` points to. The credentials stay valid because
        // `Authorized` holds its own copy.
        app.session = phase::SigningIn{.pasted_token = !credentials.refresh_token};
        return load_account_task(credentials);
      });
}

}  // namespace app
