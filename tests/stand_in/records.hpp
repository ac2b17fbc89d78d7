// What the stand-in service keeps, and the ids in its catalogue that tests can count on.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stand_in {

using Id = std::uint64_t;
using Milliseconds = std::chrono::milliseconds;

// Decoded names and values, in the order of the wire.
using Pairs = std::vector<std::pair<std::string, std::string>>;

// The first value of that name.
std::optional<std::string> value_of(const Pairs& pairs, std::string_view name);
std::vector<std::string> values_of(const Pairs& pairs, std::string_view name);

enum class Origin { Api, Files };

struct Request {
  Origin origin = Origin::Api;
  std::string method;
  std::string target;  // The path and the query as sent.
  std::string path;    // Decoded.
  Pairs query;
  Pairs headers;  // Names in lower case, sorted.
  std::string body;
  Pairs form;  // The body, when it is a form.
};

// The catalogue. A track's id is its album's times 100, plus its number on the album.

enum class Lyrics { Synced, Plain, OnlyAtLrclib, None };

struct LyricLine {
  Milliseconds at{0};
  std::string text;  // Empty between verses.
};

struct Track {
  Id id = 0;
  Id album = 0;
  std::vector<Id> artists;
  std::string title;
  std::string version;
  Milliseconds length{0};
  Lyrics lyrics = Lyrics::None;
  bool available = true;
  bool is_explicit = false;
};

enum class AlbumKind { Album, Single, Compilation, Podcast };

struct Album {
  Id id = 0;
  std::vector<Id> artists;
  std::string title;
  std::string version;
  AlbumKind kind = AlbumKind::Album;
  int year = 0;
  std::string genre;
  std::string label;
  int volumes = 1;
  std::vector<Id> tracks;
};

struct Artist {
  Id id = 0;
  std::string name;
  std::string genre;
};

struct PlaylistKey {
  Id owner = 0;
  Id kind = 0;

  bool operator==(const PlaylistKey&) const = default;
};

struct Playlist {
  PlaylistKey key;
  std::string title;
  std::string description;
  bool is_public = false;
  int revision = 1;
  std::vector<Id> tracks;  // An id that the catalogue lacks is an entry that cannot be resolved.
};

// Accounts. The two users have no like and no playlist in common.

enum class User { First, Second };

struct Tokens {
  std::string access;
  std::string refresh;
};

struct WaveSettings {
  std::string mood_energy = "all";
  std::string diversity = "default";
  std::string language = "any";

  bool operator==(const WaveSettings&) const = default;
};

struct RadioSession {
  std::string id;
  std::vector<std::string> seeds;
  std::vector<Id> served;  // Five tracks a batch.
};

struct Feedback {
  std::string session;
  std::string batch;
  std::string type;
  std::string track;  // As sent; empty for "radioStarted".
  std::optional<double> played_seconds;
};

struct Play {
  Id track = 0;
  double played_seconds = 0;
  double end_seconds = 0;
};

struct Account {
  Id uid = 0;
  std::string login;
  std::string name;
  bool has_plus = true;
  // Newest first.
  std::vector<Id> liked_tracks;
  std::vector<Id> disliked_tracks;
  std::vector<Id> liked_albums;
  std::vector<Id> liked_artists;
  std::vector<Id> liked_clips;
  std::vector<PlaylistKey> liked_playlists;
  std::vector<Playlist> playlists;
  std::vector<Id> history;
  WaveSettings wave;
  // Oldest first. The service forgets the sessions that are taken out of here.
  std::vector<RadioSession> sessions;
  std::vector<Feedback> feedback;
  std::vector<Play> plays;
};

// Audio.

inline constexpr int sample_rate = 44'100;
inline constexpr int channels = 2;
// Interleaved. No stretch of a track occurs twice, in it or in another.
using Samples = std::vector<std::int16_t>;

enum class Format { Mp3, Aac, Flac, AacMp4, FlacMp4 };

// The bitrate of a lossy file behind "/get-file-info".
inline constexpr int file_info_bitrate_kbps = 256;

// How a track's files are offered. The download info lists MP3 at 320, 192 and 128 kbit/s and AAC
// at 192 and 64. Left alone, a track whose number is odd has these defaults, and an even one has
// FLAC in MP4, a key of 32 bytes and direct addresses.
struct Delivery {
  std::optional<Format> file_info = Format::Flac;  // Without one "/get-file-info" answers 404.
  int key_bytes = 16;                              // 0 for a file in the clear.
  bool direct = false;                             // Download info without the XML step.
  bool preview_only = false;                       // Download info with one preview, MP3 at 128.
  std::string bytes;  // When not empty, served in place of the music in every format.
};

namespace known {

inline constexpr Id uid = 7001;  // "mira.solen", Mira Solen
inline constexpr Id second_uid = 7002;

inline constexpr Id artist = 101;  // Glass Harbour: has albums, clips and similar artists.
inline constexpr Id album = 1001;  // Their "Low Tide Radio", of ten tracks.
inline constexpr Id two_volume_album = 1002;
inline constexpr Id single = 1003;
inline constexpr Id compilation = 1004;
inline constexpr Id podcast = 1005;
inline constexpr Id clip = 501;

inline constexpr Id track = 100101;  // "Paper Lanterns", with synchronised lyrics.
inline constexpr Id plain_lyrics_track = 100102;
inline constexpr Id lrclib_track = 100103;  // Synchronised lyrics that only LRCLIB has.
inline constexpr Id no_lyrics_track = 100104;
inline constexpr Id explicit_track = 100203;
inline constexpr Id unavailable_track = 100205;
inline constexpr Id long_title_track = 100206;
inline constexpr Id missing = 999;  // The id of nothing.

// Nothing above is liked or disliked at first, by either user.

inline constexpr PlaylistKey own_playlist{uid, 1001};      // "Late Trains": 8 tracks, private.
inline constexpr PlaylistKey editorial_playlist{9000, 1};  // Not liked; entries are bare ids.

inline constexpr char genre[] = "indie";          // Has sub-genres and tagged playlists.
inline constexpr char untagged_genre[] = "folk";  // Its playlists are found only by searching.
inline constexpr char misspelt_query[] = "glas harbur";  // Corrected to "glass harbour".
inline constexpr char broad_query[] = "the";  // Finds several pages of tracks, 20 a page.

}  // namespace known

}  // namespace stand_in
