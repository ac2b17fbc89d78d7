// Search and its suggestions.

#include "base/match.hpp"
#include "service/api/search.hpp"
#include "ym_api/answer.hpp"
#include "ym_api/convert.hpp"
#include "ym_api/loads.hpp"

namespace ym_api {
namespace {

using service::SearchType;

// May hold nothing, so items and total test it before reading.
template <class Record>
using Group = service::Box<service::SearchResult<Record>>;

// Has no default, so a compiler can warn when a new kind lacks its case. All leaves the switch and
// takes the return at the end, as would a value outside the enum.
SearchType search_type(SearchKind kind) {
  switch (kind) {
    case SearchKind::Tracks: return SearchType::Track;
    case SearchKind::Albums: return SearchType::Album;
    case SearchKind::Artists: return SearchType::Artist;
    case SearchKind::Playlists: return SearchType::Playlist;
    case SearchKind::Podcasts: return SearchType::Podcast;
    case SearchKind::All: break;
  }
  return SearchType::All;
}

// None when the service names no best result, when it does not decode, when its type has no place
// in SearchItem, or when it gives no summary.
std::optional<SearchItem> best_item(const service::Search& search) {
  using Item = std::optional<SearchItem>;
  const auto best = search.best ? service::decode_best_result(*search.best) : std::nullopt;
  if (!best) return std::nullopt;
  // The declared return type gives the lambdas one common type. Each converter returns its own
  // optional, which turns into an Item, and none stays none.
  return base::match(
      *best, [](const service::Track& track) -> Item { return track_summary(track); },
      [](const service::Album& album) -> Item { return album_summary(album); },
      [](const service::Artist& artist) -> Item { return artist_summary(artist); },
      [](const service::Playlist& playlist) -> Item { return playlist_summary(playlist); },
      [](const auto&) -> Item { return std::nullopt; });
}

// Record is deduced from both arguments, so the converter must take exactly the record type of the
// group.
template <class Record, class Summary>
std::vector<Summary> items(const Group<Record>& group,
                           std::optional<Summary> (*convert)(const Record&)) {
  return group ? convert_all(group->results, convert) : std::vector<Summary>();
}

// Prefers the service's count over the size of this page: 20 results with a total of 240 give 240,
// and 20 without a total. The fallback counts records before conversion, so it can exceed the rows
// shown.
template <class Record>
std::uint64_t total(const Group<Record>& group) {
  return group ? group->total.value_or(group->results.size()) : 0;
}

SearchResults search_results(const service::Search& search) {
  // A correction counts only when its flag is present and true. The totals are filled by position,
  // so they must keep the field order of SearchTotals. Podcasts are converted as albums.
  return {
      .best = best_item(search),
      .tracks = items(search.tracks, track_summary),
      .albums = items(search.albums, album_summary),
      .artists = items(search.artists, artist_summary),
      .playlists = items(search.playlists, playlist_summary),
      .podcasts = items(search.podcasts, album_summary),
      .corrected = search.misspell_corrected == true ? search.misspell_result : std::nullopt,
      .totals = {total(search.tracks), total(search.albums), total(search.artists),
                 total(search.playlists), total(search.podcasts)},
  };
}

}  // namespace

// Also serves load_genre_playlists, which asks for page 0 of the playlists.
base::Async<Result<SearchResults>> search_request(YmClient client, std::string query,
                                                  SearchKind kind, std::uint32_t page) {
  return converted(service::search(client.api, std::move(query), search_type(kind), page),
                   search_results);
}

base::Async<Result<std::vector<std::string>>> search_suggest(YmClient client, std::string part) {
  return converted(service::search_suggestions(client.api, std::move(part)),
                   [](const auto& answer) { return answer.suggestions; });
}

}  // namespace ym_api
