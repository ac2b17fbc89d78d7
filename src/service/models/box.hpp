// An optional value that lives in an allocation of its own, so that a record can hold its own type
// and pays one pointer for what is absent.
#pragma once

#include <utility>

#include "base/json.hpp"

namespace service {

// Copies are deep.
template <class T>
class Box {
public:
  Box() = default;
  Box(const T& value) : value_(new T(value)) {}
  Box(T&& value) : value_(new T(std::move(value))) {}
  Box(const Box& other);
  Box(Box&& other) noexcept : value_(std::exchange(other.value_, nullptr)) {}
  ~Box();

  Box& operator=(Box other) noexcept {
    std::swap(value_, other.value_);
    return *this;
  }

  T& emplace() {
    delete std::exchange(value_, new T());
    return *value_;
  }

  explicit operator bool() const { return value_ != nullptr; }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return value_; }
  const T* operator->() const { return value_; }

private:
  T* value_ = nullptr;
};

template <class T>
Box<T>::Box(const Box& other) : value_(other ? new T(*other) : nullptr) {}

template <class T>
Box<T>::~Box() {
  delete value_;
}

// A value that is kept as the service sent it. Null is the empty box, also in a list.
using RawJson = Box<base::Json>;

// Lets records be copied and destroyed without the JSON library's full header.
extern template Box<base::Json>::Box(const Box&);
extern template Box<base::Json>::~Box();

}  // namespace service
