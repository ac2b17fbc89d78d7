#include "app/update/requests.hpp"

#include "base/log.hpp"

namespace app {

Task for_this_session(const App& app, Task task) {
  return std::move(task).map([number = app.session_number](Message answer) {
    answer.session = number;
    return answer;
  });
}

std::optional<Task> log_load_failure(App& app, std::string_view tag,
                                     const ym_api::ClientError& error) {
  base::log("{}: {}", tag, display_text(error));
  if (error.kind != ym_api::ClientError::Unauthorized) return std::nullopt;
  return update_entry(app, msg::SignOut{});
}

}  // namespace app
