// The message in an element, with its type erased so that elements need not be templates.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace toolkit {

// Made from any value for which argument-dependent look-up finds `to_message(value)`, the function
// by which a program turns its events into its one message type. The default, and an empty
// optional, are no message.
class AnyMessage {
public:
  AnyMessage() = default;
  AnyMessage(std::nullopt_t) {}

  template <class Value>
  requires(!std::same_as<std::decay_t<Value>, AnyMessage>) && requires(Value&& value) {
    to_message(std::forward<Value>(value));
  }
  AnyMessage(Value&& value) {
    using Message = std::decay_t<decltype(to_message(std::forward<Value>(value)))>;
    message_ = std::make_shared<const Message>(to_message(std::forward<Value>(value)));
    type_ = &typeid(Message);
  }

  template <class Value>
  AnyMessage(std::optional<Value> value)
      : AnyMessage(value ? AnyMessage(std::move(*value)) : AnyMessage()) {}

  explicit operator bool() const { return message_ != nullptr; }

  template <class Message>
  const Message& as() const {
    if (!message_ || *type_ != typeid(Message)) throw std::logic_error("wrong type of message");
    return *static_cast<const Message*>(message_.get());
  }

private:
  std::shared_ptr<const void> message_;
  const std::type_info* type_ = nullptr;
};

// Takes any function whose result makes an AnyMessage.
template <class Argument>
using Callback = std::function<AnyMessage(Argument)>;

}  // namespace toolkit
