// The application's one message type: a shared, immutable value of one of the kinds in
// app/message_kinds.hpp. A std::variant of that many would be dear to compile in every view.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <boost/mp11/algorithm.hpp>

#include "app/message_kinds.hpp"
#include "app/ticket.hpp"

namespace app {

template <class T, class List>
concept Among = boost::mp11::mp_contains<List, T>::value;

template <class T, class Variant>
concept SameOrAmong = std::same_as<T, Variant> || Among<T, Variant>;

class Message {
public:
  template <Among<msg::Kinds> Kind>
  Message(Kind payload)
      : kind_(index_of<Kind>), payload_(std::make_shared<const Kind>(std::move(payload))) {}

  // The messages of the search, the sign-in screen and the play queue wrap themselves.
  Message(SameOrAmong<SearchMessage> auto inner) : Message(msg::Search{std::move(inner)}) {}
  Message(SameOrAmong<SignInMessage> auto inner) : Message(msg::SignIn{std::move(inner)}) {}
  Message(SameOrAmong<player::QueueMessage> auto inner) : Message(msg::Player{std::move(inner)}) {}

  // Null when the message is of another kind.
  template <Among<msg::Kinds> Kind>
  const Kind* get_if() const {
    return kind_ == index_of<Kind> ? static_cast<const Kind*>(payload_.get()) : nullptr;
  }

  template <class Visitor>
  auto visit(Visitor visitor) const {
    namespace mp11 = boost::mp11;
    return mp11::mp_with_index<mp11::mp_size<msg::Kinds>>(kind_, [&](auto index) {
      return visitor(*get_if<mp11::mp_at<msg::Kinds, decltype(index)>>());
    });
  }

  std::string debug_text() const;

  // Set on an answer that is to be dropped once the state has let go of this ticket.
  std::optional<Ticket::weak_type> ticket;

private:
  template <class Kind>
  static constexpr std::size_t index_of = boost::mp11::mp_find<msg::Kinds, Kind>::value;

  std::size_t kind_;
  std::shared_ptr<const void> payload_;
};

struct msg::MenuPick {
  Message message;
};

// How the toolkit's elements take a message. They look for it in the namespace of what they are
// given, hence the declarations below.
inline Message to_message(Message message) {
  return message;
}

namespace msg {
using app::to_message;
}
namespace msg::search {
using app::to_message;
}
namespace msg::sign_in {
using app::to_message;
}

}  // namespace app

namespace player::msg {
using app::to_message;
}
