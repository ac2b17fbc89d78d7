// Work that an update asks for. A task is only a description until the run loop starts it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "toolkit/window.hpp"

namespace toolkit {

// The empty task does nothing. For work on the workers see toolkit/perform.hpp.
template <class Message>
class [[nodiscard]] Task {
public:
  // Called exactly once when a step is done, on any thread.
  using Answer = std::function<void(std::optional<Message>)>;
  // Started once, on the GUI thread.
  using Step = std::function<void(Window&, Answer)>;

  Task() = default;
  explicit Task(Step step) { steps_.push_back(std::move(step)); }

  static Task ready(Message message) {
    return Task([message = std::move(message)](Window&, const Answer& answer) { answer(message); });
  }

  // Starts the tasks in order; their messages arrive as they finish.
  static Task batch(std::vector<Task> tasks) {
    Task all;
    for (auto& task : tasks) {
      for (auto& step : task.steps_) all.steps_.push_back(std::move(step));
    }
    return all;
  }

  static Task focus(std::string input_id) { return acting(&Window::focus, std::move(input_id)); }
  static Task select_all(std::string input_id) {
    return acting(&Window::select_all, std::move(input_id));
  }
  static Task snap_to(std::string scrollable_id, float offset) {
    return acting(&Window::snap_to, std::move(scrollable_id), offset);
  }
  static Task write_clipboard(std::string text) {
    return acting(&Window::write_clipboard, std::move(text));
  }
  static Task raw_window_id(std::function<Message(std::uint64_t)> wrap) {
    return Task([wrap](Window& window, const Answer& answer) { answer(wrap(window.raw_id())); });
  }

  // The same work with every message passed through `wrap`, on the thread that answers.
  template <class Wrap, class Wrapped = std::invoke_result_t<Wrap, Message>>
  Task<Wrapped> map(Wrap wrap) && {
    std::vector<Task<Wrapped>> tasks;
    for (auto& step : steps_) {
      tasks.emplace_back([step = std::move(step), wrap](Window& window, auto answer) {
        step(window, [answer, wrap](std::optional<Message> message) {
          answer(message ? std::optional<Wrapped>(wrap(std::move(*message))) : std::nullopt);
        });
      });
    }
    return Task<Wrapped>::batch(std::move(tasks));
  }

  const std::vector<Step>& steps() const { return steps_; }

private:
  template <class Action, class... Args>
  static Task acting(Action action, Args... args) {
    return Task([=](Window& window, const Answer& answer) {
      (window.*action)(args...);
      answer(std::nullopt);
    });
  }

  std::vector<Step> steps_;
};

}  // namespace toolkit
