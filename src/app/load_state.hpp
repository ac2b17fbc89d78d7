// A value that comes from the service: not loaded, loading, loaded or failed.
#pragma once

#include <optional>
#include <utility>

#include "app/ticket.hpp"
#include "ym_api/error.hpp"

namespace app {

struct Loading {};

// The default is not loaded. The others are assigned: `Loading{}`, a value, or an answer.
template <class T>
class LoadState {
public:
  LoadState() = default;
  LoadState(Loading) : ticket_(new_ticket()) {}
  LoadState(T value) : value_(std::move(value)) {}
  LoadState(ym_api::ClientError error) : error_(std::move(error)) {}
  LoadState(ym_api::Result<T> answer)
      : LoadState(answer ? LoadState(std::move(*answer)) : LoadState(std::move(answer.error()))) {}

  // Null unless loaded.
  const T* value() const { return value_ ? &*value_ : nullptr; }
  T* value() { return value_ ? &*value_ : nullptr; }
  // Null unless failed.
  const ym_api::ClientError* error() const { return error_ ? &*error_ : nullptr; }
  bool loading() const { return ticket_ != nullptr; }
  // Not loaded, failed or outdated, and not on its way.
  bool needs_loading() const { return !loading() && (!value_ || outdated_); }

  // A value stays until the answer replaces it, so that a list keeps its place on the screen.
  const Ticket& start_loading() {
    error_.reset();
    return ticket_ = new_ticket();
  }

  // It needs loading again, and an answer that is on its way no longer counts. A value stays.
  void outdate() {
    ticket_.reset();
    outdated_ = true;
  }

private:
  Ticket ticket_;
  std::optional<T> value_;
  std::optional<ym_api::ClientError> error_;  // never beside a ticket or a value
  bool outdated_ = false;
};

// The entry of a map of load states. A missing one is not loaded.
template <class Map>
const typename Map::mapped_type& entry_of(const Map& states, const typename Map::key_type& key) {
  static const typename Map::mapped_type not_loaded;
  const auto found = states.find(key);
  return found != states.end() ? found->second : not_loaded;
}

}  // namespace app
