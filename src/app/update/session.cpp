// Restoring, entering and ending the session, and what the desktop reports.

#include "ym_api/session.hpp"

#include "app/update/requests.hpp"
#include "base/log.hpp"
#include "i18n/translate.hpp"

namespace app {
namespace {

// The session is set before the tasks are made, because requests built with `ask` come out empty
// unless the user is signed in. The navigation is reset first too, so `load_route` loads for the
// fresh route and not for one left from before.
Task enter_signed_in(App& app, const ym_api::SignedIn& session) {
  app.navigation = {};
  app.session = session;
  return Task::batch({update_entry(app, msg::LoadLiked{}), update_entry(app, msg::LoadLikedIds{}),
                      update_entry(app, msg::LoadLibrary{LibraryTab::Playlists}), load_route(app)});
}

// Only a pasted token that was refused gets the screen for a rejected token. The same error after
// a device code, or any other error, gives the general failure screen.
SignInScreen screen_after(const SessionPhase& phase, const ym_api::ClientError& error) {
  const auto* signing_in = std::get_if<phase::SigningIn>(&phase);
  const bool rejected =
      signing_in && signing_in->pasted_token && error.kind == ym_api::ClientError::Unauthorized;
  return rejected ? token_rejected_state() : sign_in_failed_state(error.kind);
}

}  // namespace

Task restore_task(const App& app) {
  return for_this_session(app,
                          answer_with<msg::Restored>(ym_api::restore_session(i18n::ui_russian)));
}

Task handle(App& app, const msg::ThemeChanged& changed) {
  app.desktop_scheme = changed.scheme;
  apply_theme(app);
  return {};
}

Task handle(App& app, const msg::Restore&) {
  app.session = phase::Checking{};
  return restore_task(app);
}

Task handle(App& app, const msg::Restored& restored) {
  if (const auto* session = std::get_if<ym_api::SignedIn>(&restored.state)) {
    return enter_signed_in(app, *session);
  }
  // Being unreachable is kept apart from having no session: it leads to `Offline`, and not to the
  // sign-in screen.
  if (std::holds_alternative<ym_api::Unreachable>(restored.state)) {
    app.session = phase::Offline{};
  } else {
    app.session = phase::SignIn{};
  }
  return {};
}

Task handle(App& app, const msg::Connected& connected) {
  if (connected.result) return enter_signed_in(app, *connected.result);
  base::log("sign-in: {}", display_text(connected.result.error()));
  // `screen_after` has to read the old phase, which knows whether the token was pasted; the
  // assignment replaces it only afterwards.
  app.session = phase::SignIn{screen_after(app.session, connected.result.error())};
  return toolkit::perform<Message>(ym_api::forget_credentials());
}

Task handle(App& app, const msg::AccountRefreshed& refreshed) {
  if (!refreshed.result) {
    return log_load_failure(app, "account refresh", refreshed.result.error()).value_or(Task{});
  }
  // The session may have ended while the account was loading. Only the account is replaced, and
  // the client stays.
  if (auto* session = std::get_if<phase::SignedIn>(&app.session)) {
    session->account = *refreshed.result;
  }
  return {};
}

// The user's sign-out forgets the stored sign-in whatever it holds. A refused token may have been
// renewed by another instance since, so its sign-out forgets the entry only while it holds this
// session's token.
Task handle(App& app, const msg::SignOut& sign_out) {
  const auto* session = std::get_if<phase::SignedIn>(&app.session);
  // The session is part of the test because its token is read below. With no session, even a
  // refused token takes the general path. The user's state is cleared only when `SignedOut` comes
  // back.
  const bool refused = session && sign_out.cause == msg::SignOutCause::Refused;
  auto forget =
      ym_api::report_keyring_failure(refused ? ym_api::forget_credentials_of(*session->client.token)
                                             : ym_api::forget_credentials());
  return for_this_session(app, answer_with<msg::SignedOut>(std::move(forget)));
}

Task handle(App& app, const msg::SignedOut&) {
  app.session = phase::SignIn{};
  // The cast limits the reset to the `UserState` part, so the rest of `App` keeps its values.
  static_cast<UserState&>(app) = {};
  // Cleared before publishing, so that the desktop is told of the empty queue.
  clear_queue(app.queue);
  publish_now_playing(app.media, app.queue, false);
  return {};
}

Task handle(App&, const msg::WindowOpened&) {
  return Task::raw_window_id([](std::uint64_t id) { return msg::MediaWindow{id}; });
}

Task handle(App& app, const msg::MediaWindow&) {
  publish_now_playing(app.media, app.queue, true);
  return {};
}

}  // namespace app
