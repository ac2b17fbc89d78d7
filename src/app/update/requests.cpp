/*
 * Binds a task's answers to a ticket through a weak handle, and turns a failed load into a log
 * line and, for `Unauthorized`, a sign-out task.
 */
#include "app/update/requests.hpp"

#include "base/log.hpp"

namespace app {

Task under_ticket(const Ticket& ticket, Task task) {
  return std::move(task).map([held = Ticket::weak_type(ticket)](Message answer) {
    // When calls are nested, the outer one runs last and its ticket replaces the inner one.
    answer.ticket = held;
    return answer;
  });
}

Task for_this_session(const App& app, Task task) {
  return under_ticket(app.session_ticket, std::move(task));
}

std::optional<Task> log_load_failure(App& app, std::string_view tag,
                                     const ym_api::ClientError& error) {
  base::log("{}: {}", tag, display_text(error));
  if (error.kind != ym_api::ClientError::Unauthorized) return std::nullopt;
  return update_entry(app, msg::SignOut{msg::SignOutCause::Refused});
}

}  // namespace app
