#include "service/api/search.hpp"

#include "service/verbs.hpp"

namespace service {
namespace {

std::string type_text(SearchType type) {
  constexpr const char* texts[] = {"all",      "artist", "user",    "album",
                                   "playlist", "track",  "podcast", "podcast_episode"};
  return texts[static_cast<std::size_t>(type)];
}

}  // namespace

Reply<Search> search(const SharedClient& client, std::string text, SearchType type,
                     std::uint32_t page) {
  return get_json<Search>(client, "/search",
                          {{"text", std::move(text)},
                           {"type", type_text(type)},
                           {"page", page},
                           {"nocorrect", false},
                           {"playlist-in-best", true}});
}

Reply<Suggestions> search_suggestions(const SharedClient& client, std::string part) {
  return get_json<Suggestions>(client, "/search/suggest", {{"part", std::move(part)}});
}

}  // namespace service
