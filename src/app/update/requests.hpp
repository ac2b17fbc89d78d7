// How an arm starts background work, and how it files the answer.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "app/update/arms.hpp"
#include "toolkit/perform.hpp"

namespace app {

// The same work, but its answers are dropped if the ticket is gone by the time they come.
Task under_ticket(const Ticket& ticket, Task task);

// Under the ticket that a sign-out drops.
Task for_this_session(const App& app, Task task);

// Writes the error to standard error. A refused token gives the task that signs the user out, and
// the arm is then to do nothing else.
std::optional<Task> log_load_failure(App& app, std::string_view tag,
                                     const ym_api::ClientError& error);

// Runs the work and answers with `Answer{context..., result}`.
template <class Answer, class T, class... Context>
Task answer_with(base::Async<T> work, Context... context) {
  return toolkit::perform<Message>(std::move(work), [context...](auto... result) {
    return Answer{context..., std::move(result)...};
  });
}

// As `answer_with`, for the work that `operation` makes of the client. Does nothing unless the user
// is signed in.
template <class Answer, class Operation, class... Context>
Task ask(const App& app, Operation operation, Context... context) {
  const auto* session = signed_in(app);
  if (!session) return {};
  return for_this_session(app, answer_with<Answer>(operation(session->client), context...));
}

// As `ask`, under a new ticket in place of `latest`: the answers to earlier requests are dropped.
template <class Answer, class Operation>
Task ask_anew(const App& app, Ticket& latest, Operation operation) {
  if (!signed_in(app)) return {};
  latest = new_ticket();
  return under_ticket(latest, ask<Answer>(app, operation));
}

// Likewise, and the state is loading until the answer is filed.
template <class Answer, class T, class Operation, class... Context>
Task load(const App& app, LoadState<T>& state, Operation operation, Context... context) {
  if (!signed_in(app)) return {};
  return under_ticket(state.start_loading(), ask<Answer>(app, operation, context...));
}

template <class T>
Task load_if_needed(App& app, const LoadState<T>& state, const Message& request) {
  return state.needs_loading() ? update_entry(app, request) : Task{};
}

// Stores the error, or what `prepare` makes of the value.
template <class T, class Value, class Prepare = std::identity>
Task file_answer(App& app, std::string_view tag, LoadState<T>& state,
                 const ym_api::Result<Value>& result, Prepare prepare = {}) {
  if (result) {
    state = prepare(*result);
  } else if (auto sign_out = log_load_failure(app, tag, result.error())) {
    return std::move(*sign_out);
  } else {
    state = result.error();
  }
  return {};
}

// As `file_answer`, but a list that is shown stays when its refresh fails.
template <class T>
Task file_refresh(App& app, std::string_view tag, LoadState<T>& state,
                  const ym_api::Result<T>& result) {
  if (result || !state.value()) return file_answer(app, tag, state, result);
  state.outdate();
  return log_load_failure(app, tag, result.error()).value_or(Task{});
}

}  // namespace app
