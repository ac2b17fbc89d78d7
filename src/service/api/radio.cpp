#include "service/api/radio.hpp"

#include <fmt/core.h>

#include "service/verbs.hpp"

namespace service {

Reply<Dashboard> stations_dashboard(const SharedClient& client) {
  return get_json<Dashboard>(client, "/rotor/stations/dashboard");
}

Reply<std::vector<StationResult>> station_info(const SharedClient& client,
                                               std::string_view station) {
  return get_json<std::vector<StationResult>>(
      client, fmt::format("/rotor/station/{}/info", percent_encode(station)));
}

}  // namespace service
