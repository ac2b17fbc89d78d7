// A request to the service, which is sent when it is awaited.
#pragma once

#include "base/async.hpp"
#include "service/error.hpp"

namespace service {

template <class T>
using Reply = base::Async<Result<T>>;

}  // namespace service
