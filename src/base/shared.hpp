// Immutable data that threads, messages and views share: copying a handle never copies the data.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {

template <class T>
class SharedList {
public:
  using value_type = T;

  SharedList() = default;
  // Not explicit, so a plain vector converts to a list. The items are moved in and are const from
  // then on.
  SharedList(std::vector<T> items)
      : items_(std::make_shared<const std::vector<T>>(std::move(items))) {}

  // An empty handle yields the one static vector, so `begin` and `end`, which each call this,
  // still return iterators of the same container.
  const std::vector<T>& items() const {
    static const std::vector<T> none;
    return items_ ? *items_ : none;
  }
  auto begin() const { return items().begin(); }
  auto end() const { return items().end(); }
  std::size_t size() const { return items().size(); }
  bool empty() const { return items().empty(); }
  // There is no range check: the index must be below `size()`.
  const T& operator[](std::size_t index) const { return items()[index]; }

private:
  std::shared_ptr<const std::vector<T>> items_;
};

class SharedBytes {
public:
  SharedBytes() = default;
  explicit SharedBytes(std::string bytes)
      : bytes_(std::make_shared<const std::string>(std::move(bytes))) {}

  // The view does not keep the bytes alive; some handle to them must outlast it.
  std::string_view view() const { return bytes_ ? *bytes_ : std::string_view(); }
  std::size_t size() const { return view().size(); }
  bool empty() const { return view().empty(); }

  std::string debug_text() const { return "<" + std::to_string(size()) + " bytes>"; }

private:
  std::shared_ptr<const std::string> bytes_;
};

}  // namespace base
