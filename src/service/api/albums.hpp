// Requests for albums.
#pragma once

#include "service/client.hpp"
#include "service/models/catalogue.hpp"
#include "service/reply.hpp"

namespace service {

Reply<Album> album_with_tracks(const SharedClient& client, std::uint64_t id);
Reply<std::vector<Album>> albums(const SharedClient& client, std::vector<std::string> ids);

}  // namespace service
