// Requests for artists.
#pragma once

#include "service/client.hpp"
#include "service/models/artist_page.hpp"
#include "service/reply.hpp"

namespace service {

Reply<BriefInfo> artist_brief_info(const SharedClient& client, std::uint64_t id);

}  // namespace service
