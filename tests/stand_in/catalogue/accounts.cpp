/*
 * Puts together the two accounts from the ids in the catalogue. Pools are filtered from the core
 * lists and, except for clips, shuffled by Dice with a fixed number, so both accounts cut their
 * shares from the same order without sharing any state. Likes of the first account are topped up
 * with filler ids when Options asks for more than a pool holds. Playlists and histories are cut at
 * fixed positions of the song pool, so changing the core catalogue or the numbers given to Dice
 * changes their contents.
 */
#include "stand_in/catalogue/accounts.hpp"

#include "stand_in/catalogue/catalogue.hpp"
#include "stand_in/tools.hpp"

namespace stand_in {
namespace {

// Likes are drawn from pools that leave out the known ids. The second user has the first few of
// each pool, and the first user the rest.
constexpr std::size_t second_share = 3;

// The comparison relies on the albums with known ids coming first, up to the podcast.
std::vector<Id> song_pool() {
  std::vector<Id> songs = core_songs();
  std::erase_if(songs, [](Id song) { return album_of(song) <= known::podcast; });
  return Dice(1).shuffled(songs);
}

std::vector<Id> album_pool() {
  std::vector<Id> albums;
  for (const Album& album : core_albums()) {
    // The kind is checked as well, since a podcast could also stand among the later albums.
    if (album.id > known::podcast && album.kind != AlbumKind::Podcast) albums.push_back(album.id);
  }
  return Dice(2).shuffled(albums);
}

std::vector<Id> artist_pool() {
  std::vector<Id> artists;
  for (const Artist& artist : core_artists()) {
    if (artist.id != known::artist) artists.push_back(artist.id);
  }
  return Dice(3).shuffled(artists);
}

std::vector<Id> clip_pool() {
  std::vector<Id> clips = core_clips();
  std::erase(clips, known::clip);
  return clips;
}

// Takes up to `count` ids after the second user's share, then adds fillers from 0 on: a pool of 13
// and a count of 15 give ten ids and fillers 0 to 4. The filler ids must lie outside the pool, or
// an id could appear twice.
std::vector<Id> first_share(const std::vector<Id>& pool, std::size_t count,
                            Id (*filler)(std::size_t)) {
  std::vector<Id> ids = slice(pool, second_share, count);
  for (std::size_t i = 0; ids.size() < count; ++i) ids.push_back(filler(i));
  return ids;
}

}  // namespace

Account first_account(const Options& options) {
  // The playlists and the history use separate stretches of this pool: 60 to 67, 70 to 90, 95 to
  // 108 and 110 to 123. Filler tracks can serve as liked clips because find_clip looks up ids in
  // the filler range as tracks.
  const std::vector<Id> songs = song_pool();
  const Id kind = known::own_playlist.kind;
  return {
      .uid = known::uid,
      .login = "mira.solen",
      .name = "Mira Solen",
      .liked_tracks = first_share(songs, options.liked_tracks, filler_track),
      .disliked_tracks = {100408},
      .liked_albums = first_share(album_pool(), options.liked_albums, filler_album),
      .liked_artists = slice(artist_pool(), second_share, 9),
      .liked_clips = first_share(clip_pool(), options.liked_clips, filler_track),
      .liked_playlists = {{editorial_uid, 2}, {editorial_uid, 5}},
      .playlists = {{.key = known::own_playlist,
                     .title = "Late Trains",
                     .description = "For the ride home.",
                     .tracks = slice(songs, 60, 8)},
                    {.key = {known::uid, kind + 1},
                     .title = "Morning Run",
                     .is_public = true,
                     .tracks = slice(songs, 70, 21)},
                    {.key = {known::uid, kind + 2},
                     .title = "На дачу",
                     .tracks = slice(songs, 95, 14)}},
      .history = slice(songs, 110, 14),
  };
}

Account second_account() {
  // The same three songs are the likes, the playlist and the history.
  const std::vector<Id> songs = slice(song_pool(), 0, second_share);
  return {
      .uid = known::second_uid,
      .login = "pavel.orlin",
      .name = "Павел Орлин",
      .has_plus = false,
      .liked_tracks = songs,
      .liked_albums = slice(album_pool(), 0, second_share),
      .liked_artists = slice(artist_pool(), 0, second_share),
      .liked_clips = slice(clip_pool(), 0, second_share),
      .liked_playlists = {{editorial_uid, 7}},
      .playlists = {{.key = {known::second_uid, known::own_playlist.kind},
                     .title = "Гараж",
                     .tracks = songs}},
      .history = songs,
  };
}

}  // namespace stand_in
