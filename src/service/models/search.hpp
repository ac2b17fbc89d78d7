// The answers to a search and to a request for suggestions.
#pragma once

#include "service/models/playlist.hpp"
#include "service/models/video.hpp"

namespace service {

// The results of one kind.
template <class Item>
struct SearchResult {
  std::optional<std::string> type;
  std::optional<std::uint32_t> total;
  std::optional<std::uint32_t> per_page;
  std::optional<std::uint32_t> order;
  std::vector<Item> results;
};

struct Best {
  std::optional<std::string> type;
  RawJson result;  // see decode_best_result
  std::optional<std::string> text;
};

struct Search {
  std::optional<std::string> search_request_id;
  std::optional<std::string> text;
  Box<Best> best;
  Box<SearchResult<Album>> albums;
  Box<SearchResult<Artist>> artists;
  Box<SearchResult<Playlist>> playlists;
  Box<SearchResult<Track>> tracks;
  Box<SearchResult<Video>> videos;
  Box<SearchResult<User>> users;
  Box<SearchResult<Album>> podcasts;
  Box<SearchResult<Track>> podcast_episodes;
  Box<SearchResult<Clip>> clips;
  std::optional<std::string> type;
  std::optional<std::uint32_t> page;
  std::optional<std::uint32_t> per_page;
  std::optional<std::string> misspell_result;
  std::optional<std::string> misspell_original;
  std::optional<bool> misspell_corrected;
  std::optional<bool> nocorrect;
};

struct Suggestions {
  Box<Best> best;
  std::vector<std::string> suggestions;
};

using BestResult = std::variant<Track, Artist, Album, Playlist, Video, User, Clip, Other>;

// The best match as the record that its `type` names. None when there is no `result`.
std::optional<BestResult> decode_best_result(const Best& best);

}  // namespace service
