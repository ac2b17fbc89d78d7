// Requests for what the service offers to browse: the home feed, the chart, podcasts and genres.
#pragma once

#include "service/api/ids.hpp"
#include "service/client.hpp"
#include "service/models/genre.hpp"
#include "service/models/landing.hpp"
#include "service/reply.hpp"

namespace service {

Reply<Landing> landing(const SharedClient& client);
Reply<ChartInfo> chart(const SharedClient& client);
Reply<LandingList> podcasts(const SharedClient& client);
Reply<std::vector<Genre>> genres(const SharedClient& client);

// The `playlist_id`s of the playlists with this tag. None for a tag that the service does not know.
Reply<std::vector<std::string>> tagged_playlist_ids(SharedClient client, std::string tag);

}  // namespace service
