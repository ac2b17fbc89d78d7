// Search requests.
#pragma once

#include "service/client.hpp"
#include "service/models/search.hpp"
#include "service/reply.hpp"

namespace service {

enum class SearchType : std::uint8_t {
  All,
  Artist,
  User,
  Album,
  Playlist,
  Track,
  Podcast,
  PodcastEpisode
};

// Pages count from 0.
Reply<Search> search(const SharedClient& client, std::string text, SearchType type,
                     std::uint32_t page);
Reply<Suggestions> search_suggestions(const SharedClient& client, std::string part);

}  // namespace service
