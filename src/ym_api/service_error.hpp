// Folding the service client's errors into the kinds that the application tells apart.
#pragma once

#include "service/error.hpp"
#include "ym_api/error.hpp"

namespace ym_api {

ClientError map_service_error(service::ApiError error);

inline auto fail(service::ApiError error) {
  return base::fail(map_service_error(std::move(error)));
}

}  // namespace ym_api
