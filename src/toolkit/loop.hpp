// The update loop: it owns the state, starts tasks and keeps subscriptions running. It has no
// thread of its own; the window turns it when woken, and tests turn it by hand.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "toolkit/subscription.hpp"
#include "toolkit/task.hpp"

namespace toolkit {

// Where other threads leave messages for the loop. Tasks may outlive the loop, so they share this.
template <class Message>
class Inbox {
public:
  explicit Inbox(std::function<void()> wake) : wake_(std::move(wake)) {}

  void expect_answer() {
    const std::lock_guard lock(mutex_);
    ++awaited_;
  }

  void answer(std::optional<Message> message) {
    const std::lock_guard lock(mutex_);
    --awaited_;
    if (message) push(std::move(*message));
  }

  void post(Message message) {
    const std::lock_guard lock(mutex_);
    push(std::move(message));
  }

  std::vector<Message> take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(messages_, {});
  }

  bool settled() {
    const std::lock_guard lock(mutex_);
    return awaited_ == 0 && messages_.empty();
  }

  void close() {
    const std::lock_guard lock(mutex_);
    wake_ = nullptr;
  }

private:
  void push(Message message) {
    if (!wake_) return;
    messages_.push_back(std::move(message));
    if (messages_.size() == 1) wake_();
  }

  std::mutex mutex_;
  std::function<void()> wake_;
  std::vector<Message> messages_;
  std::size_t awaited_ = 0;
};

template <class State, class Message>
struct Program {
  std::function<std::pair<State, Task<Message>>()> boot;
  std::function<Task<Message>(State&, Message)> update;
  std::function<std::vector<Subscription<Message>>(const State&)> subscription;
};

// Used on the GUI thread only.
template <class State, class Message>
class Loop {
public:
  // Boots the program. `wake` is called, on any thread, when a turn becomes due; it must only
  // schedule that turn.
  Loop(const Program<State, Message>& program, Window& window, std::function<void()> wake)
      : Loop(program, program.boot(), window, std::move(wake)) {}
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;
  ~Loop() { inbox_->close(); }

  const State& state() const { return state_; }

  // Queues the message for the next turn.
  void post(Message message) { inbox_->post(std::move(message)); }

  // Queues what the subscriptions make of the event.
  void report(const WindowEvent& event) {
    for (const auto& running : running_) {
      if (!running.listener) continue;
      if (auto message = running.listener(event)) post(std::move(*message));
    }
  }

  // Handles the messages queued so far, and tells whether there were any.
  bool turn() {
    auto messages = inbox_->take();
    for (auto& message : messages) settle(program_.update(state_, std::move(message)));
    return !messages.empty();
  }

  // No message is queued and no task is running.
  bool settled() const { return inbox_->settled(); }

private:
  using Listener = typename Subscription<Message>::Listener;

  struct Running {
    std::string_view id;
    base::Connection connection;
    Listener listener;
  };

  Loop(const Program<State, Message>& program, std::pair<State, Task<Message>>&& booted,
       Window& window, std::function<void()> wake)
      : program_(program),
        state_(std::move(booted.first)),
        window_(window),
        inbox_(std::make_shared<Inbox<Message>>(std::move(wake))) {
    settle(booted.second);
  }

  // What follows boot and every update.
  void settle(const Task<Message>& task) {
    for (const auto& step : task.steps()) {
      inbox_->expect_answer();
      step(window_, [inbox = inbox_](auto message) { inbox->answer(std::move(message)); });
    }
    std::vector<Running> kept;
    for (auto& wanted : program_.subscription(state_)) {
      const auto found = std::ranges::find(running_, wanted.id, &Running::id);
      kept.push_back(found != running_.end() ? std::move(*found) : start(std::move(wanted)));
    }
    running_ = std::move(kept);
  }

  Running start(Subscription<Message> subscription) {
    if (auto* listener = std::get_if<Listener>(&subscription.origin)) {
      return {.id = subscription.id, .listener = std::move(*listener)};
    }
    const auto& source = std::get<base::Source<Message>>(subscription.origin);
    const auto sink = [inbox = inbox_](Message message) { inbox->post(std::move(message)); };
    return {.id = subscription.id, .connection = source(sink)};
  }

  Program<State, Message> program_;
  State state_;
  Window& window_;
  std::shared_ptr<Inbox<Message>> inbox_;
  std::vector<Running> running_;
};

}  // namespace toolkit
