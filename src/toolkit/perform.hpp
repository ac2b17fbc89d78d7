// Tasks that run a coroutine on the workers.
#pragma once

#include <memory>
#include <utility>

#include "base/async.hpp"
#include "toolkit/task.hpp"

namespace toolkit {

// Answers with what `wrap` makes of the result, on a worker: a message, or an optional one.
template <class Message, class T, class Wrap>
Task<Message> perform(base::Async<T> work, Wrap wrap) {
  auto unstarted = std::make_shared<base::Async<T>>(std::move(work));
  return Task<Message>([unstarted, wrap](Window&, typename Task<Message>::Answer answer) {
    base::spawn(std::move(*unstarted), [wrap, answer](auto... result) {
      answer(std::optional<Message>(wrap(std::move(result)...)));
    });
  });
}

// Drops the result and sends no message.
template <class Message, class T>
Task<Message> perform(base::Async<T> work) {
  return perform<Message>(std::move(work), [](const auto&...) { return std::nullopt; });
}

}  // namespace toolkit
