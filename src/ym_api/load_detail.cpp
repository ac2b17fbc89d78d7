// The loads of the album, artist and playlist pages.

#include <fmt/core.h>

#include "base/match.hpp"
#include "service/api/albums.hpp"
#include "service/api/artists.hpp"
#include "service/api/clips.hpp"
#include "service/api/playlists.hpp"
#include "ym_api/by_ids.hpp"
#include "ym_api/convert.hpp"
#include "ym_api/loads.hpp"
#include "ym_api/service_error.hpp"

namespace ym_api {
namespace {

// For an answer that did arrive but gave no summary. Errors of the request itself are passed on by
// the loads and do not come through here.
auto not_found(std::string_view kind, const auto& id) {
  return fail(ClientError::Api, fmt::format("{} {} not found", kind, id));
}

// A label is either a record or a plain name, and the first one stands for the album. The check
// for an empty list must come first, because front() needs an element.
std::optional<std::string> first_label(const service::Album& album) {
  if (album.labels.empty()) return std::nullopt;
  return base::match(
      album.labels.front(), [](const service::Label& label) { return label.name; },
      [](const std::string& name) { return std::optional(name); });
}

// None when the album gives no summary, which load_album_page reports as not found.
std::optional<page::Album> album_page(const service::Album& album) {
  auto summary = album_summary(album);
  if (!summary) return std::nullopt;
  std::vector<TrackSummary> tracks;
  for (const auto& volume : album.volumes) {
    // Joins the volumes into one list in their order: volumes of 3 and 2 usable tracks give 5
    // rows, with no mark where the second begins.
    for (auto& track : convert_all(volume, track_summary)) tracks.push_back(std::move(track));
  }
  AlbumPage info{
      .album = std::move(*summary),
      .label = first_label(album),
      .likes = unsigned_number(album.likes_count),
      .release_date = album.release_date,
  };
  return page::Album{std::move(info), std::move(tracks)};
}

// None without a usable artist record, however much else came with it.
std::optional<page::Artist> artist_page(const service::BriefInfo& info,
                                        const std::vector<service::Clip>& clips) {
  auto artist = info.artist ? artist_summary(*info.artist) : std::nullopt;
  if (!artist) return std::nullopt;
  ArtistPage page{
      .artist = std::move(*artist),
      .albums = convert_all(info.albums, album_summary),
      .also_albums = convert_all(info.also_albums, album_summary),
      .clips = convert_all(clips, clip_summary),
      .similar = convert_all(info.similar_artists, artist_summary),
  };
  // Without stats the field stays none, which is not the same as 0 listeners.
  if (info.stats) page.monthly_listeners = unsigned_number(info.stats->last_month_listeners);
  return page::Artist{std::move(page), convert_all(info.popular_tracks, track_summary)};
}

// The key of an entry that came without its track.
std::optional<std::string> bare_entry_key(const service::TrackShort& entry) {
  // None for an entry that has its track, so the lookup asks just for those that lack one.
  return entry.track ? std::nullopt : entry_key(entry);
}

TrackList playlist_rows(const service::Playlist& playlist, const Found<TrackSummary>& found) {
  std::vector<TrackSummary> rows;
  rows.reserve(playlist.tracks.size());
  for (const auto& entry : playlist.tracks) {
    const auto id = service::track_ref(entry).id;
    // Searches by the bare id, though the lookup asked with entry_key, so found must be keyed by
    // id. A track that came but does not convert was not looked up, and becomes unavailable too.
    auto track = entry.track ? track_summary(*entry.track) : find(found, id);
    rows.push_back(track ? std::move(*track) : unavailable_track(id));
  }
  return rows;
}

}  // namespace

base::Async<Result<DetailPage>> load_album_page(YmClient client, std::uint64_t id) {
  const auto album = AWAIT(service::album_with_tracks(client.api, id));
  if (!album) co_return fail(album.error());
  auto page = album_page(*album);
  if (!page) co_return not_found("album", id);
  co_return std::move(*page);
}

base::Async<Result<DetailPage>> load_artist_page(YmClient client, std::uint64_t id) {
  const auto answers = AWAIT(base::side_by_side(service::artist_brief_info(client.api, id),
                                                service::artist_clips(client.api, id)));
  const auto& [info, clips] = answers;
  if (!info) co_return fail(info.error());
  // A failed clips request costs the page its clips and nothing more; without the brief info there
  // is no page.
  auto page = artist_page(*info, clips.value_or(std::vector<service::Clip>()));
  if (!page) co_return not_found("artist", id);
  co_return std::move(*page);
}

base::Async<Result<DetailPage>> load_playlist_page(YmClient client, PlaylistKey key) {
  const auto playlist = AWAIT(service::playlist(client.api, playlist_ref(key)));
  if (!playlist) co_return fail(playlist.error());
  auto summary = playlist_summary(*playlist);
  // Checked before the lookup, so a playlist that cannot be shown costs no second request.
  if (!summary) co_return not_found("playlist", service::playlist_id(playlist_ref(key)));

  // The playlist may hold entries without their tracks; these are fetched here, and a failure of
  // the lookup fails the whole page.
  const auto found =
      AWAIT(look_up<TrackSummary>(client, convert_all(playlist->tracks, bare_entry_key)));
  if (!found) co_return base::fail(found.error());
  PlaylistPage info{std::move(*summary), unless_blank(playlist->description)};
  co_return page::Playlist{std::move(info), playlist_rows(*playlist, *found)};
}

}  // namespace ym_api
