// A value that comes from the service: not loaded, loading, loaded or failed.
#pragma once

#include <optional>
#include <utility>

#include "ym_api/error.hpp"

namespace app {

struct Loading {};

// The default is not loaded. The others are assigned: `Loading{}`, a value, or an answer.
template <class T>
class LoadState {
public:
  LoadState() = default;
  LoadState(Loading) : loading_(true) {}
  LoadState(T value) : value_(std::move(value)) {}
  LoadState(ym_api::ClientError error) : error_(std::move(error)) {}
  LoadState(ym_api::Result<T> answer)
      : LoadState(answer ? LoadState(std::move(*answer)) : LoadState(std::move(answer.error()))) {}

  // Null unless loaded.
  const T* value() const { return value_ ? &*value_ : nullptr; }
  T* value() { return value_ ? &*value_ : nullptr; }
  // Null unless failed.
  const ym_api::ClientError* error() const { return error_ ? &*error_ : nullptr; }
  bool loading() const { return loading_; }
  // Not loaded, or failed.
  bool needs_loading() const { return !loading_ && !value_; }

private:
  // At most one of the three is set.
  bool loading_ = false;
  std::optional<T> value_;
  std::optional<ym_api::ClientError> error_;
};

// The entry of a map of load states. A missing one is not loaded.
template <class Map>
const typename Map::mapped_type& entry_of(const Map& states, const typename Map::key_type& key) {
  static const typename Map::mapped_type not_loaded;
  const auto found = states.find(key);
  return found != states.end() ? found->second : not_loaded;
}

}  // namespace app
