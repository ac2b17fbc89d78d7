#include "service/models/box.hpp"

#include <nlohmann/json.hpp>

namespace service {

template class Box<base::Json>;

}  // namespace service
