// Requests that describe radio stations.
#pragma once

#include "service/client.hpp"
#include "service/models/station.hpp"
#include "service/reply.hpp"

namespace service {

Reply<Dashboard> stations_dashboard(const SharedClient& client);
Reply<std::vector<StationResult>> station_info(const SharedClient& client,
                                               std::string_view station);

}  // namespace service
