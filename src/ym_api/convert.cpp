/*
 * Turns the service's records, where nearly any field may be missing, into the summaries that the
 * interface shows, and builds a few references for requests in the other direction. A summary
 * converter returns nothing when the record lacks a usable id, which lets `convert_all` leave that
 * record out of a list. Other gaps are filled with a fallback or left empty, so one poor field
 * does not cost the whole record. Texts with several sources are tried in order of preference,
 * blank ones being passed over.
 */
#include "ym_api/convert.hpp"

#include <algorithm>
#include <initializer_list>

#include <fmt/core.h>

#include "base/text.hpp"
#include "service/client.hpp"

namespace ym_api {
namespace {

using Text = std::optional<std::string>;

constexpr auto untitled = "Untitled";

// Keeps sums of lengths, and their conversion to finer units, far from overflowing.
constexpr Duration longest_length = std::chrono::years(1);

Text first_text(std::initializer_list<Text> texts) {
  for (const auto& text : texts) {
    if (auto found = unless_blank(text)) return found;
  }
  return std::nullopt;
}

template <class Unit>
Duration length(std::optional<std::int64_t> count) {
  // The count is clamped in its own unit, before it becomes a `Duration`, so a huge number of
  // seconds cannot overflow in the conversion. A missing or negative count gives zero, and a count
  // of seconds stops at 31,556,952.
  const auto longest = std::chrono::duration_cast<Unit>(longest_length);
  return std::clamp(Unit(count.value_or(0)), Unit::zero(), longest);
}

CoverUri cover_uri(const service::Box<service::Cover>& cover) {
  return cover ? cover->uri : std::nullopt;
}

CoverUri cover_uri(const service::Album& album) {
  return first_text({album.cover_uri, cover_uri(album.cover)});
}

// A playlist without a picture of its own has a mosaic of its albums' covers.
CoverUri first_tile(const service::Box<service::Cover>& cover) {
  if (!cover || cover->items_uri.empty()) return std::nullopt;
  return cover->items_uri.front();
}

// The name is required and the id is not: an artist without an id can still be listed by name.
std::optional<ArtistRef> artist_ref(const service::Artist& artist) {
  auto name = unless_blank(artist.name);
  if (!name) return std::nullopt;
  return ArtistRef{std::move(*name), artist_id(artist)};
}

// The first that has an id, else the first, which may still have a cover.
const service::Album* album_of(const service::Track& track) {
  // The result points into `track.albums`, so it is valid only as long as the track is.
  if (track.albums.empty()) return nullptr;
  const auto named =
      std::ranges::find_if(track.albums, [](const auto& album) { return album.id.has_value(); });
  return named == track.albums.end() ? &track.albums.front() : &*named;
}

std::optional<AlbumRef> album_ref(const service::Album& album) {
  // An album without an id gives no reference, but `track_summary` still takes its cover.
  const auto id = unsigned_number(album.id);
  if (!id) return std::nullopt;
  return AlbumRef{*id, album.title.value_or(untitled)};
}

bool has_lyrics(const service::Track& track) {
  // Once there is a `lyrics_info`, it alone decides and the plain flag is ignored. Comparing with
  // `true` makes a missing value count as no.
  if (!track.lyrics_info) return track.lyrics_available == true;
  return track.lyrics_info->has_available_sync_lyrics == true ||
         track.lyrics_info->has_available_text_lyrics == true;
}

// The order settles conflicts: a podcast in either field wins over an audiobook in the other.
// Compilations and singles are told by `type` alone, and any unknown value ends as a plain album.
AlbumKind album_kind(const service::Album& album) {
  if (album.meta_type == "podcast" || album.type == "podcast") return AlbumKind::Podcast;
  if (album.meta_type == "audiobook" || album.type == "audiobook") return AlbumKind::Audiobook;
  if (album.type == "compilation") return AlbumKind::Compilation;
  if (album.type == "single") return AlbumKind::Single;
  return AlbumKind::Album;
}

Text genre_title(const service::Genre& genre, std::string_view language) {
  const auto found = genre.titles.find(std::string(language));
  return found == genre.titles.end() ? std::nullopt : found->second.title;
}

Text subscription_end(const service::Subscription& subscription) {
  // The subscription's own end goes first; otherwise the first renewable with a date is taken in
  // list order, which need not be the latest.
  if (subscription.end) return subscription.end;
  for (const auto& renewable : subscription.auto_renewable) {
    if (renewable.expires) return renewable.expires;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> unless_blank(const std::optional<std::string>& text) {
  // Trimming is only for the test: text that is not blank is returned with its outer spaces.
  if (!text || base::trim(*text).empty()) return std::nullopt;
  return text;
}

std::optional<TrackSummary> track_summary(const service::Track& track) {
  auto id = service::id_text(track.id);
  if (id.empty()) return std::nullopt;
  const auto* album = album_of(track);
  // Missing flags lean different ways. A track counts as available unless it is marked otherwise
  // or has an error, but as explicit only if a field says so. The cover is the track's own, then
  // the album's, then the sharing image.
  return TrackSummary{
      .id = std::move(id),
      .title = track.title.value_or(untitled),
      .version = unless_blank(track.version),
      .artists = convert_all(track.artists, artist_ref),
      .album = album ? album_ref(*album) : std::nullopt,
      .duration = length<Duration>(track.duration_ms),
      .cover_uri =
          first_text({track.cover_uri, album ? cover_uri(*album) : Text(), track.og_image}),
      .available = track.available != false && !track.error,
      .is_explicit = track.explicit_ == true || track.content_warning == "explicit",
      .lyrics_available = has_lyrics(track),
  };
}

service::PlaylistRef playlist_ref(PlaylistKey key) {
  return {key.owner, key.kind};
}

service::TrackRef track_ref(std::string_view track_id, std::optional<std::uint64_t> album_id) {
  // The id may come with an album part, which is cut off so that only the separate argument names
  // the album; without one the album is an empty string.
  return {std::string(service::without_album(track_id)), album_id ? std::to_string(*album_id) : ""};
}

service::TrackRef track_ref(const TrackSummary& track) {
  return track_ref(track.id, track.album ? std::optional(track.album->id) : std::nullopt);
}

std::optional<std::string> entry_key(const service::TrackShort& entry) {
  const auto track = service::track_ref(entry);
  // Checked before the key is made, since an entry with a blank id would otherwise get a key that
  // names no track.
  if (!unless_blank(track.id)) return std::nullopt;
  return service::track_key(track);
}

// Keeps a place for a track known only by its id. As it is not available, the track list draws it
// muted and does not let it be played.
TrackSummary unavailable_track(std::string id) {
  return {.id = std::move(id), .title = untitled, .available = false};
}

std::optional<AlbumSummary> album_summary(const service::Album& album) {
  const auto id = unsigned_number(album.id);
  // An album that carries an error is dropped even when it has an id.
  if (!id || album.error) return std::nullopt;
  return AlbumSummary{
      .id = *id,
      .title = album.title.value_or(untitled),
      .version = unless_blank(album.version),
      .artists = convert_all(album.artists, artist_ref),
      .year = unsigned_number<std::uint32_t>(album.year),
      .track_count = unsigned_number<std::uint32_t>(album.track_count).value_or(0),
      .kind = album_kind(album),
      .cover_uri = cover_uri(album),
  };
}

std::optional<std::uint64_t> artist_id(const service::Artist& artist) {
  return unsigned_number(service::id_number(artist.id));
}

std::optional<ArtistSummary> artist_summary(const service::Artist& artist) {
  const auto id = artist_id(artist);
  if (!id || artist.error) return std::nullopt;
  // An artist with an id but no name is kept under a general name here, whereas `artist_ref` drops
  // one without a name.
  return ArtistSummary{
      .id = *id,
      .name = artist.name.value_or("Unknown artist"),
      .genres = artist.genres,
      .likes = unsigned_number(artist.likes_count),
      .cover_uri = first_text({cover_uri(artist.cover), artist.og_image}),
  };
}

std::optional<PlaylistKey> playlist_key(const service::Playlist& playlist) {
  // The playlist's own `uid` is used if set. It is also the branch taken when there is no owner,
  // which yields nothing but keeps the owner from being dereferenced when null.
  const auto owner =
      unsigned_number(playlist.uid || !playlist.owner ? playlist.uid : playlist.owner->uid);
  const auto kind = unsigned_number(playlist.kind);
  if (!owner || !kind) return std::nullopt;
  return PlaylistKey{*owner, *kind};
}

std::optional<PlaylistSummary> playlist_summary(const service::Playlist& playlist) {
  const auto key = playlist_key(playlist);
  if (!key) return std::nullopt;
  const auto& owner = playlist.owner;
  // Without a stated count, the tracks carried in the record are counted. Only the exact word
  // "public" makes a playlist public, so a missing visibility reads as private.
  return PlaylistSummary{
      .id = *key,
      .title = playlist.title.value_or(untitled),
      .owner_name = owner ? first_text({owner->name, owner->login}).value_or("") : "",
      .track_count = unsigned_number(playlist.track_count).value_or(playlist.tracks.size()),
      .duration = length<Duration>(playlist.duration_ms),
      .is_public = playlist.visibility == "public",
      .cover_uri =
          first_text({cover_uri(playlist.cover), first_tile(playlist.cover), playlist.og_image}),
  };
}

std::optional<ClipSummary> clip_summary(const service::Clip& clip) {
  const auto id = unsigned_number(clip.clip_id);
  if (!id) return std::nullopt;
  // A clip's length is read as whole seconds, while those of tracks and playlists are in
  // milliseconds.
  return ClipSummary{
      .id = *id,
      .title = clip.title.value_or(untitled),
      .artists = convert_all(clip.artists, artist_ref),
      .duration = length<std::chrono::seconds>(clip.duration),
      .cover_uri = first_text({cover_uri(clip.cover), clip.thumbnail}),
  };
}

std::optional<StationSummary> station_summary(const service::StationResult& result) {
  const auto& station = result.station;
  // Both halves are required because the id joins them, as in "genre:rock".
  if (!station || !station->id || !station->id->type || !station->id->tag) return std::nullopt;
  auto icon = station->icon ? *station->icon : service::Icon{};
  // A colour in any other notation is dropped and the station kept, so a summary's colour, if
  // present, starts with "#".
  if (!icon.background_color.value_or("").starts_with('#')) icon.background_color.reset();
  return StationSummary{
      .id = fmt::format("{}:{}", *station->id->type, *station->id->tag),
      .name = result.custom_name.value_or(station->name.value_or("Station")),
      .color = std::move(icon.background_color),
      .icon_uri = std::move(icon.image_url),
  };
}

std::optional<GenreSummary> genre_summary(const service::Genre& genre, std::string_view language) {
  const auto id = unless_blank(genre.id);
  if (!id) return std::nullopt;
  // The general title comes first, then the one in the wanted language, then a second language:
  // Russian if English was wanted, otherwise English.
  const auto title = first_text({genre.title, genre_title(genre, language),
                                 genre_title(genre, language == "en" ? "ru" : "en")});
  // Sub-genres are converted by the same function in the same language. One without an id is left
  // out together with everything below it.
  return GenreSummary{
      .id = *id,
      .title = title.value_or(*id),
      .color = genre.color,
      .sub_genres = convert_all(genre.sub_genres,
                                [&](const auto& sub) { return genre_summary(sub, language); }),
  };
}

std::optional<AccountSummary> account_summary(const service::Status& status) {
  const auto uid = service::user_id(status);
  if (!uid) return std::nullopt;
  // Relies on `user_id` giving a value only when the status has an account.
  const auto& account = *status.account;
  const auto login = account.login.value_or("");
  // The name falls back to the login, which may itself be empty. Without a `plus` record the user
  // counts as having none.
  return AccountSummary{
      .uid = *uid,
      .login = login,
      .name = first_text({account.display_name, account.full_name}).value_or(login),
      .has_plus = status.plus && status.plus->has_plus == true,
      .subscription_end =
          status.subscription ? subscription_end(*status.subscription) : std::nullopt,
  };
}

}  // namespace ym_api
