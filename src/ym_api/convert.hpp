// From the service's records to the display records of single things. A conversion gives none for
// a record that lacks its id.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "service/api/ids.hpp"
#include "service/models/account.hpp"
#include "service/models/catalogue.hpp"
#include "service/models/genre.hpp"
#include "service/models/playlist.hpp"
#include "service/models/station.hpp"
#include "service/models/video.hpp"
#include "ym_api/account.hpp"
#include "ym_api/summaries.hpp"

namespace ym_api {

std::optional<TrackSummary> track_summary(const service::Track& track);
std::optional<AlbumSummary> album_summary(const service::Album& album);
std::optional<ArtistSummary> artist_summary(const service::Artist& artist);
std::optional<PlaylistSummary> playlist_summary(const service::Playlist& playlist);
std::optional<ClipSummary> clip_summary(const service::Clip& clip);
std::optional<StationSummary> station_summary(const service::StationResult& result);
std::optional<AccountSummary> account_summary(const service::Status& status);

// `language` is the content language's code.
std::optional<GenreSummary> genre_summary(const service::Genre& genre, std::string_view language);

std::optional<std::uint64_t> artist_id(const service::Artist& artist);
std::optional<PlaylistKey> playlist_key(const service::Playlist& playlist);

// The `track_key` of a list's entry.
std::optional<std::string> entry_key(const service::TrackShort& entry);

// The way back: how requests name these things.
service::PlaylistRef playlist_ref(PlaylistKey key);
service::TrackRef track_ref(std::string_view track_id, std::optional<std::uint64_t> album_id);
service::TrackRef track_ref(const TrackSummary& track);

// The row of a playlist's entry whose track the service does not describe.
TrackSummary unavailable_track(std::string id);

// None for a number that does not fit.
template <class Unsigned = std::uint64_t>
std::optional<Unsigned> unsigned_number(std::optional<std::int64_t> number) {
  if (!number || !std::in_range<Unsigned>(*number)) return std::nullopt;
  return static_cast<Unsigned>(*number);
}

// None for a text that is only white space.
std::optional<std::string> unless_blank(const std::optional<std::string>& text);

// Converts the records in order, leaving out those that give none.
template <class Records, class Convert>
auto convert_all(const Records& records, Convert convert) {
  using Converted = std::invoke_result_t<Convert, const typename Records::value_type&>;
  std::vector<typename Converted::value_type> list;
  list.reserve(records.size());
  for (const auto& record : records) {
    if (auto converted = convert(record)) list.push_back(std::move(*converted));
  }
  return list;
}

}  // namespace ym_api
