// The operations that read a page or a list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/async.hpp"
#include "ym_api/client.hpp"
#include "ym_api/error.hpp"
#include "ym_api/pages.hpp"

namespace ym_api {

// A chart without usable rows does not fail it; the landing's chart items are shown instead.
base::Async<Result<Home>> load_home(YmClient client);
base::Async<Result<TrackList>> load_recently_played(YmClient client);
base::Async<Result<std::vector<GenreSummary>>> load_genres(YmClient client);
// Takes the whole genre, because it needs the title to search with when the id leads to no
// playlists.
base::Async<Result<std::vector<PlaylistSummary>>> load_genre_playlists(YmClient client,
                                                                       GenreSummary genre);
base::Async<Result<std::vector<AlbumSummary>>> load_podcasts(YmClient client);

base::Async<Result<TrackList>> load_liked_tracks(YmClient client);
// Keeps the order of the likes, also for albums that had to be looked up.
base::Async<Result<std::vector<AlbumSummary>>> load_liked_albums(YmClient client);
base::Async<Result<std::vector<ArtistSummary>>> load_liked_artists(YmClient client);
base::Async<Result<LibraryPlaylists>> load_library_playlists(YmClient client);
base::Async<Result<std::vector<ClipSummary>>> load_liked_clips(YmClient client);
// Holds disliked tracks but no liked ones; those come from load_liked_tracks.
base::Async<Result<LikedIds>> load_liked_ids(YmClient client);

base::Async<Result<DetailPage>> load_album_page(YmClient client, std::uint64_t id);
// Clips that fail to load are left out without failing the page.
base::Async<Result<DetailPage>> load_artist_page(YmClient client, std::uint64_t id);
// May need a second request, for entries that came without their tracks; if that fails, there is
// no page.
base::Async<Result<DetailPage>> load_playlist_page(YmClient client, PlaylistKey key);

// Pages count from 0.
base::Async<Result<SearchResults>> search_request(YmClient client, std::string query,
                                                  SearchKind kind, std::uint32_t page);
base::Async<Result<std::vector<std::string>>> search_suggest(YmClient client, std::string part);

// Uses nothing of the track but its id.
base::Async<Result<TrackList>> load_similar_tracks(YmClient client, TrackSummary track);

}  // namespace ym_api
