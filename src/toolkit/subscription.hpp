// Standing sources of messages. The run loop keeps those running that the state asks for.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "base/source.hpp"
#include "toolkit/window.hpp"

namespace toolkit {

// Ticks every `period`, on a worker.
base::Source<std::chrono::steady_clock::time_point> timer(std::chrono::milliseconds period);

template <class Message>
struct Subscription {
  using Listener = std::function<std::optional<Message>(const WindowEvent&)>;

  // A literal, and the whole identity: a subscription runs on for as long as its id is asked for.
  std::string_view id;
  std::variant<base::Source<Message>, Listener> origin;

  // Sends what `wrap` makes of each item.
  template <class Item, class Wrap>
  static Subscription to(std::string_view id, base::Source<Item> source, Wrap wrap) {
    return {id, base::Source<Message>([source, wrap](base::Sink<Message> sink) {
              return source([sink, wrap](Item item) { sink(wrap(std::move(item))); });
            })};
  }

  // Sends what `wrap` makes of each window event of one kind: a message, or an optional one.
  template <class Event, class Wrap>
  static Subscription on(std::string_view id, Wrap wrap) {
    return {id, Listener([wrap](const WindowEvent& any) -> std::optional<Message> {
              const auto* event = std::get_if<Event>(&any);
              if (!event) return std::nullopt;
              return wrap(*event);
            })};
  }
};

}  // namespace toolkit
