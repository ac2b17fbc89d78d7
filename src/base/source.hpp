// Sources of events that run until their listener lets go.
#pragma once

#include <functional>
#include <memory>

namespace base {

// Receives items, on whichever thread produces them. It must not block.
template <class Item>
using Sink = std::function<void(Item)>;

// Keeps a source running; releasing the last copy stops it.
using Connection = std::shared_ptr<void>;

template <class Item>
using Source = std::function<Connection(Sink<Item>)>;

}  // namespace base
