// Display records: what lists and cards show of the things in the catalogue.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "base/shared.hpp"

namespace ym_api {

using Duration = std::chrono::milliseconds;

// An address template with "%%" in place of the size; see `cover_url_sized`.
using CoverUri = std::optional<std::string>;

// An artist can be known by name alone, and then `id` is empty.
struct ArtistRef {
  std::string name;
  std::optional<std::uint64_t> id;
};
// The empty parentheses are for base classes and the others list the members. A new field stays
// invisible to code that walks the description until it is added here.
BOOST_DESCRIBE_STRUCT(ArtistRef, (), (name, id))

struct AlbumRef {
  std::uint64_t id = 0;
  std::string title;
};
BOOST_DESCRIBE_STRUCT(AlbumRef, (), (id, title))

struct TrackSummary {
  // Being static, it takes no part in aggregate initialisation, so the first initialiser still
  // sets `id`, as in `TrackSummary{"1"}`.
  static constexpr auto debug_name = "Track";

  std::string id;
  std::string title;
  std::optional<std::string> version;
  std::vector<ArtistRef> artists;
  std::optional<AlbumRef> album;
  Duration duration{};  // 0 when unknown
  CoverUri cover_uri;
  // A summary built without this field counts as playable.
  bool available = true;
  bool is_explicit = false;
  bool lyrics_available = false;
};
BOOST_DESCRIBE_STRUCT(TrackSummary, (),
                      (id, title, version, artists, album, duration, cover_uri, available,
                       is_explicit, lyrics_available))

using TrackList = base::SharedList<TrackSummary>;

// Defines the enumeration and describes it in one step, so the names need no second list.
BOOST_DEFINE_ENUM_CLASS(AlbumKind, Album, Single, Compilation, Podcast, Audiobook)

struct AlbumSummary {
  std::uint64_t id = 0;
  std::string title;
  std::optional<std::string> version;
  std::vector<ArtistRef> artists;
  std::optional<std::uint32_t> year;
  std::uint32_t track_count = 0;
  AlbumKind kind = AlbumKind::Album;
  CoverUri cover_uri;
};
BOOST_DESCRIBE_STRUCT(AlbumSummary, (),
                      (id, title, version, artists, year, track_count, kind, cover_uri))

struct ArtistSummary {
  std::uint64_t id = 0;
  std::string name;
  std::vector<std::string> genres;
  // Empty means that the number is not known, which differs from 0 likes.
  std::optional<std::uint64_t> likes;
  CoverUri cover_uri;
};
BOOST_DESCRIBE_STRUCT(ArtistSummary, (), (id, name, genres, likes, cover_uri))

struct PlaylistKey {
  static constexpr auto debug_name = "PlaylistId";

  std::uint64_t owner = 0;
  std::uint64_t kind = 0;

  // Compares `owner` first and then `kind`, so {1, 9} sorts before {2, 1}. Defaulting it also
  // supplies `==`, which hashed containers need besides the hash below.
  auto operator<=>(const PlaylistKey&) const = default;
};
BOOST_DESCRIBE_STRUCT(PlaylistKey, (), (owner, kind))

struct PlaylistSummary {
  PlaylistKey id;
  std::string title;
  std::string owner_name;  // may be empty
  std::uint64_t track_count = 0;
  Duration duration{};
  bool is_public = false;
  CoverUri cover_uri;
};
BOOST_DESCRIBE_STRUCT(PlaylistSummary, (),
                      (id, title, owner_name, track_count, duration, is_public, cover_uri))

struct ClipSummary {
  std::uint64_t id = 0;
  std::string title;
  std::vector<ArtistRef> artists;
  Duration duration{};
  CoverUri cover_uri;
};
BOOST_DESCRIBE_STRUCT(ClipSummary, (), (id, title, artists, duration, cover_uri))

struct GenreSummary {
  std::string id;
  std::string title;
  std::optional<std::string> color;  // as a rule "#rrggbb"
  // A vector may hold the type that is still being defined, which lets genres nest to any depth.
  std::vector<GenreSummary> sub_genres;
};
BOOST_DESCRIBE_STRUCT(GenreSummary, (), (id, title, color, sub_genres))

struct StationSummary {
  std::string id;  // such as "user:onyourwave"
  std::string name;
  std::optional<std::string> color;
  CoverUri icon_uri;
};
BOOST_DESCRIBE_STRUCT(StationSummary, (), (id, name, color, icon_uri))

}  // namespace ym_api

template <>
struct std::hash<ym_api::PlaylistKey> {
  std::size_t operator()(const ym_api::PlaylistKey& key) const noexcept {
    // Owner 1 with kind 5 gives 1,000,008. Large owners wrap around, which is well defined for
    // unsigned numbers. Different keys can share a hash, as {0, 1000003} and {1, 0} do, and `==`
    // then tells them apart.
    return key.owner * 1'000'003 + key.kind;
  }
};
