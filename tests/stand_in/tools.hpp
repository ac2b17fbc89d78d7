// Small things that every part of the stand-in needs: texts, repeatable chance and a lock.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stand_in {

using Bytes = std::shared_ptr<const std::string>;

inline Bytes share(std::string bytes) {
  return std::make_shared<const std::string>(std::move(bytes));
}

// The pieces that are not empty.
std::vector<std::string> split(std::string_view text, char separator);
// Of Latin and Russian letters.
std::string lower_case(std::string text);
std::uint64_t seed_of(std::string_view text);

template <class List, class Value>
bool contains(const List& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// At most `count` elements, starting at `from`.
template <class T>
std::vector<T> slice(const std::vector<T>& list, std::size_t from, std::size_t count) {
  from = std::min(from, list.size());
  count = std::min(count, list.size() - from);
  return {list.begin() + from, list.begin() + from + count};
}

// SplitMix64: a seed gives the same throws on every machine.
class Dice {
public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }
  int below(std::size_t limit) { return static_cast<int>(next() % limit); }
  float between(float low, float high) {
    return low + (high - low) * static_cast<float>(next() >> 40) / (1 << 24);
  }
  bool chance(double share) { return between(0, 1) < share; }

  template <class List>
  const auto& pick(const List& list) {
    return list[below(std::size(list))];
  }
  template <class List>
  List shuffled(List list) {
    for (std::size_t left = list.size(); left > 1; --left) {
      std::swap(list[left - 1], list[below(left)]);
    }
    return list;
  }

private:
  std::uint64_t state_;
};

// Points to a value for as long as it holds that value's lock.
template <class T>
struct Locked {
  std::unique_lock<std::mutex> lock;
  T* value;

  T& operator*() const { return *value; }
  T* operator->() const { return value; }
};

template <class T>
class Guarded {
public:
  Guarded(T value = {}) : value_(std::move(value)) {}
  Locked<T> lock() { return {std::unique_lock(mutex_), &value_}; }

private:
  std::mutex mutex_;
  T value_;
};

}  // namespace stand_in
