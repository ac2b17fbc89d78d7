// The loads of what the service offers: home, recently played, genres, podcasts, similar tracks.

#include "base/match.hpp"
#include "service/api/landing.hpp"
#include "service/api/music_history.hpp"
#include "service/api/tracks.hpp"
#include "service/models/block_entity.hpp"
#include "ym_api/answer.hpp"
#include "ym_api/by_ids.hpp"
#include "ym_api/convert.hpp"
#include "ym_api/loads.hpp"

namespace ym_api {
namespace {

// How many keys load_recently_played asks for, and so the size of the lookup that follows it.
constexpr std::size_t recent_track_count = 10;

// Lets home_from_landing add a converter's result directly: none adds nothing, so a record without
// a summary leaves no empty row.
template <class T>
void append(std::vector<T>& list, std::optional<T> item) {
  if (item) list.push_back(std::move(*item));
}

// None both for a playlist that came without data and for data that gives no summary.
std::optional<PersonalPlaylist> personal_playlist(const service::GeneratedPlaylist& generated) {
  auto playlist = generated.data ? playlist_summary(*generated.data) : std::nullopt;
  if (!playlist) return std::nullopt;
  return PersonalPlaylist{std::move(*playlist), generated.preview_description};
}

// Pushes a track and its shift in the same step, so the two lists stay equal in length and share
// one index. An item whose track is missing or does not convert is left out of both: from A, B
// without a track, and C come two tracks and two shifts.
ChartList chart_list(const std::vector<service::ChartItem>& items) {
  std::vector<TrackSummary> tracks;
  std::vector<std::int64_t> shifts;
  for (const auto& item : items) {
    auto track = item.track ? track_summary(*item.track) : std::nullopt;
    if (!track) continue;
    tracks.push_back(std::move(*track));
    // No chart part or no shift counts as 0, a track that did not move. The cast reads the low 32
    // bits as signed, so 4294967295 would become -1, one place lost.
    shifts.push_back(static_cast<std::int32_t>(item.chart ? item.chart->shift.value_or(0) : 0));
  }
  return {std::move(tracks), std::move(shifts)};
}

// A place that does not read costs a row only its shift.
ChartList chart_entries(service::ChartInfo info) {
  // The empty list tells load_home to keep the chart it built from the landing.
  if (!info.chart) return {};
  std::vector<service::ChartItem> items;
  for (auto& entry : info.chart->tracks) {
    // The track is moved out of info, which this function owns. The reference holds until the next
    // emplace_back, so the place is filled in within the same turn.
    auto& item = items.emplace_back(service::ChartItem{.track = std::move(entry.track)});
    if (!entry.chart) continue;
    if (auto place = service::from_value<service::Chart>(*entry.chart)) item.chart = *place;
  }
  return chart_list(items);
}

// Sorts entities by their decoded type, not by the block they stand in, and keeps their order
// within each list. Chart items are gathered first and converted together at the end, because
// chart_list builds its two lists in one pass.
Home home_from_landing(const service::Landing& landing) {
  Home home;
  std::vector<service::ChartItem> chart;
  for (const auto& block : landing.blocks) {
    for (const auto& entity : block.entities) {
      const auto data = service::decode_block_entity(entity);
      if (!data) continue;
      // The last lambda takes the entity types not named before it and drops them; for a named
      // type the exact lambda is preferred to the generic one.
      base::match(
          *data,
          [&](const service::PersonalPlaylist& list) {
            append(home.personal, personal_playlist(list));
          },
          [&](const service::Album& album) { append(home.new_releases, album_summary(album)); },
          [&](const service::Playlist& list) {
            append(home.new_playlists, playlist_summary(list));
          },
          [&](const service::ChartItem& item) { chart.push_back(item); }, [](const auto&) {});
    }
  }
  home.chart = chart_list(chart);
  return home;
}

}  // namespace

base::Async<Result<Home>> load_home(YmClient client) {
  auto answers = AWAIT(base::side_by_side(service::landing(client.api),
                                          empty_on_failure(service::chart(client.api))));
  // Not const, because the chart is moved out of its answer further down.
  auto& [landing, chart] = answers;
  if (const auto failure = first_failure(landing, chart)) co_return fail(*failure);

  auto home = home_from_landing(*landing);
  // Has to follow home_from_landing, whose chart it replaces. Without a single usable row the
  // landing's chart stays.
  if (const auto rows = chart_entries(std::move(*chart)); !rows.tracks.empty()) home.chart = rows;
  co_return home;
}

base::Async<Result<TrackList>> load_recently_played(YmClient client) {
  const auto keys = AWAIT(service::recent_track_keys(client.api, recent_track_count));
  if (!keys) co_return fail(keys.error());
  auto tracks = AWAIT(by_ids<TrackSummary>(client, *keys));
  co_return std::move(tracks);
}

// Not a coroutine: its locals may be gone when the answer arrives, so the outer lambda holds a
// copy of the language. The inner one can refer to that copy, since it is used up within the call.
base::Async<Result<std::vector<GenreSummary>>> load_genres(YmClient client) {
  const auto language = service::language_code(client.api->settings.api_language);
  return converted(service::genres(client.api), [language](const auto& genres) {
    return convert_all(genres, [&](const auto& genre) { return genre_summary(genre, language); });
  });
}

// Asks by the genre's id first, and by its title if that finds nothing.
base::Async<Result<std::vector<PlaylistSummary>>> load_genre_playlists(YmClient client,
                                                                       GenreSummary genre) {
  const auto ids = AWAIT(service::tagged_playlist_ids(client.api, genre.id));
  if (!ids) co_return fail(ids.error());
  auto tagged = AWAIT(by_ids<PlaylistSummary>(client, *ids));
  // A failed lookup ends here as well as one with rows; a lookup that succeeds with no rows goes
  // on to the search.
  if (!tagged || !tagged->empty()) co_return tagged;

  auto results = AWAIT(search_request(client, genre.title, SearchKind::Playlists, 0));
  if (!results) co_return base::fail(results.error());
  co_return std::move(results->playlists);
}

base::Async<Result<std::vector<AlbumSummary>>> load_podcasts(YmClient client) {
  const auto list = AWAIT(service::podcasts(client.api));
  if (!list) co_return fail(list.error());
  std::vector<std::string> ids;
  // The service lists podcasts by number, while by_ids takes text. They are looked up as albums.
  for (const auto id : list->podcasts) ids.push_back(std::to_string(id));
  auto albums = AWAIT(by_ids<AlbumSummary>(client, ids));
  co_return albums;
}

base::Async<Result<TrackList>> load_similar_tracks(YmClient client, TrackSummary track) {
  return converted(service::similar_tracks(client.api, track.id), [](const auto& similar) {
    return TrackList(convert_all(similar.similar_tracks, track_summary));
  });
}

}  // namespace ym_api
