// The operations that read pages and lists, against the stand-in.

#include "ym_api/loads.hpp"

#include "support/waiting.hpp"
#include "ym_api/labels.hpp"
#include "ym_api/operations.hpp"

namespace ym_api {
namespace {

using namespace std::chrono_literals;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAreArray;

using Loads = Operations;

TEST_F(Loads, HomeHasEveryShelfAndOutlivesItsChart) {
  const auto home = ok(load_home(client));
  EXPECT_TRUE(home.personal.at(0).description);
  EXPECT_FALSE(home.new_releases.empty());
  EXPECT_FALSE(home.new_playlists.empty());
  EXPECT_FALSE(home.chart.tracks.empty());

  // The chart is a part that home can do without: its failure leaves an empty list and the page
  // still loads.
  fail_once("/landing3/chart", 500);
  EXPECT_TRUE(ok(load_home(client)).chart.tracks.empty());

  // Both requests fail here, and the 401 has to be the one reported, although other chart errors
  // are passed over.
  fail_once("/landing3", 500);
  fail_once("/landing3/chart", 401);
  EXPECT_THAT(failure(load_home(client)), StartsWith("unauthorized"));
}

TEST_F(Loads, ChartKeepsEachShiftBesideItsTrack) {
  // The second entry has no track and the fourth a track without id, so both go together with
  // their shifts 9 and 8. "odd" is no chart object and counts as 0. The shifts -2, 0 and 4 thus
  // stay level with tracks 1, 2 and 3.
  answer_once("/landing3/chart", R"({"chart": {"tracks": [
      {"track": {"id": 1}, "chart": {"shift": -2}}, {"chart": {"shift": 9}},
      {"track": {"id": 2}, "chart": "odd"}, {"track": {}, "chart": {"shift": 8}},
      {"track": {"id": 3}, "chart": {"shift": 4}}]}})");
  const auto chart = ok(load_home(client)).chart;
  EXPECT_THAT(ids_of(chart.tracks), ElementsAre(1, 2, 3));
  EXPECT_THAT(chart.shifts.items(), ElementsAre(-2, 0, 4));
}

TEST_F(Loads, RecentlyPlayedIsTheFirstTenDifferentTracks) {
  auto wanted = server.album(known::album).tracks;
  std::ranges::reverse(wanted);
  server.change_account([&](auto& account) {
    account.history = wanted;
    // The repeat of the newest track must be skipped without taking up a place, and the track
    // appended below must fall beyond the limit. Either slip would make the result differ from
    // `wanted`.
    account.history.insert(account.history.begin() + 3, wanted.front());
    account.history.push_back(known::explicit_track);
  });
  EXPECT_EQ(ids_of(ok(load_recently_played(client))), wanted);

  answer_once("/music-history", "{}");
  EXPECT_TRUE(ok(load_recently_played(client)).empty());
  // The single request belongs to the first load: an empty history asks for no tracks.
  EXPECT_THAT(server.requests("/tracks"), SizeIs(1));
}

TEST_F(Loads, AnIdFromAnAnswerStaysInItsOwnSegment) {
  // Put into the path as it is, ".." would mean the parent, and /tracks/../similar would become
  // /similar. Only the address that was sent matters here, so the outcome is ignored.
  std::ignore = run(load_similar_tracks(client, {.id = ".."}));
  ASSERT_THAT(server.requests(), SizeIs(1));
  EXPECT_EQ(server.requests().back().target, "/tracks/%2E%2E/similar");
}

TEST_F(Loads, TrackFieldsFallBackAndATrackWithoutIdIsLeftOut) {
  answer_once("/tracks/5/similar", R"({"similarTracks": [
      {"id": 1, "version": " ", "durationMs": -5, "ogImage": "og", "lyricsAvailable": true,
       "albums": [{"title": "No id"}, {"id": 7, "coverUri": "album"}], "lyricsInfo": {},
       "artists": [{"id": "3", "name": "Ada"}, {"id": 4}, {"name": "Guest"}]},
      {"title": "No id"},
      {"id": "2", "error": "no-rights", "ogImage": "og", "lyricsAvailable": true,
       "contentWarning": "explicit", "durationMs": 9223372036854775807}]})");
  // The answer is set for /tracks/5/similar, so it is found only when the album part after the
  // colon is left out of the path.
  const auto tracks = ok(load_similar_tracks(client, {.id = "5:6"}));
  ASSERT_THAT(ids_of(tracks), ElementsAre(1, 2));

  EXPECT_EQ(track_display_title(tracks[0]), "Untitled");
  // The first album has no id, so the key takes the 7 of the second one.
  EXPECT_EQ(track_key(tracks[0]), "1:7");
  // The artist with an id but no name is left out of the line, while the one with a name but no id
  // stays.
  EXPECT_EQ(artists_line(tracks[0].artists), "Ada, Guest");
  EXPECT_EQ(tracks[0].artists[0].id, 3u);
  // The album's picture comes before ogImage. The other track has no album and falls back to "og".
  EXPECT_EQ(tracks[0].cover_uri, "album");
  EXPECT_EQ(tracks[0].duration, 0ms);
  EXPECT_TRUE(tracks[0].available);
  // The lyricsInfo object, though empty, overrides the lyricsAvailable flag. The other track has
  // no such object, so there the flag decides.
  EXPECT_FALSE(tracks[0].lyrics_available);

  EXPECT_EQ(tracks[1].cover_uri, "og");
  // The duration sent is the largest signed 64-bit number. It must be brought down to a bounded
  // value, so that arithmetic or a change of unit does not overflow.
  EXPECT_LT(tracks[1].duration, std::chrono::years(2));
  // A track with an error remains in the list, marked as unavailable.
  EXPECT_FALSE(tracks[1].available);
  EXPECT_TRUE(tracks[1].lyrics_available);
  EXPECT_TRUE(tracks[1].is_explicit);
}

TEST_F(Loads, GenreTitlesFallBackThroughTheLanguagesToTheId) {
  // A genre's own title comes first, then the English one, then the Russian one, then the id.
  // Genre "b" has both languages and gives "Rock", "c" has only the Russian title, and "d" has
  // nothing but its id.
  answer_once("/genres", R"([{"title": "No id"}, {"id": "a", "title": "Own", "subGenres": [
      {"id": "b", "titles": {"ru": {"title": "Рок"}, "en": {"title": "Rock"}}},
      {"id": "c", "titles": {"ru": {"title": "Фолк"}}}, {"id": "d"}]}])");
  const auto genres = ok(load_genres(client));
  ASSERT_THAT(genres, SizeIs(1));
  std::vector titles{genres[0].title};
  for (const auto& genre : genres[0].sub_genres) titles.push_back(genre.title);
  EXPECT_THAT(titles, ElementsAre("Own", "Rock", "Фолк", "d"));
}

TEST_F(Loads, GenrePlaylistsComeFromItsTagOrElseFromASearch) {
  EXPECT_FALSE(ok(load_genre_playlists(client, {known::genre, "Indie"})).empty());
  EXPECT_THAT(server.requests("/search"), IsEmpty());
  EXPECT_FALSE(ok(load_genre_playlists(client, {known::untagged_genre, "Folk"})).empty());

  // An outage of the tag is reported. Only a genre without a tag goes to the search, so a failure
  // does not pass for a different list.
  fail_once("/tags/*", 502);
  EXPECT_THAT(failure(load_genre_playlists(client, {known::genre})), StartsWith("network"));
}

TEST_F(Loads, AlbumsByIdsAreMatchedToTheOrderAsked) {
  EXPECT_EQ(ok(load_podcasts(client)).at(0).kind, AlbumKind::Podcast);

  // The page names ids only, and the albums come back in another order. The result follows the
  // page, 3, 1, 4, 2, and drops 4 because of its error.
  answer_once("/landing3/podcasts", R"({"podcasts": [3, 1, 4, 2]})");
  answer_once("/albums", R"([{"id": 1}, {"id": 2}, {"id": 4, "error": "not-found"}, {"id": 3}])");
  EXPECT_THAT(ids_of(ok(load_podcasts(client))), ElementsAre(3, 1, 2));

  // A like may be a bare id, which has to be looked up, or may carry the whole album. 999 is not
  // found and {} has no id, so both drop out without failing the list.
  answer_once("*/likes/albums", R"([{"id": 1002}, {"album": {"id": 5}}, {"id": 999}, {}])");
  EXPECT_THAT(ids_of(ok(load_liked_albums(client))), ElementsAre(1002, 5));
}

TEST_F(Loads, CollectionMirrorsTheAccount) {
  // The account is changed before it is copied, so the loads and the expected values below see the
  // same state.
  server.change_account([](auto& account) { account.disliked_tracks = {known::track}; });
  const auto account = server.account();
  EXPECT_EQ(ids_of(ok(load_liked_albums(client))), account.liked_albums);
  EXPECT_EQ(ids_of(ok(load_liked_artists(client))), account.liked_artists);

  const auto library = ok(load_library_playlists(client));
  EXPECT_EQ(library.own.size(), account.playlists.size());
  EXPECT_EQ(library.liked.at(0).id, key_of(account.liked_playlists.at(0)));

  const auto ids = ok(load_liked_ids(client));
  EXPECT_THAT(ids.albums, UnorderedElementsAreArray(account.liked_albums));
  EXPECT_THAT(ids.artists, UnorderedElementsAreArray(account.liked_artists));
  EXPECT_THAT(ids.clips, UnorderedElementsAreArray(account.liked_clips));
  EXPECT_TRUE(ids.playlists.contains(library.liked[0].id));
  // Disliked tracks are kept by their ids as text, while the albums, artists and clips above are
  // compared as numbers.
  EXPECT_THAT(ids.disliked_tracks, ElementsAre(std::to_string(known::track)));
}

TEST_F(Loads, LikedIdsDoWithoutClipsButWithoutNothingElse) {
  // Missing clips give an empty set. Any other part, like the dislikes below, fails the whole
  // load, since a gap there would look like tracks that were never marked.
  fail_once("*/likes/clips", 500);
  EXPECT_THAT(ok(load_liked_ids(client)).clips, IsEmpty());
  fail_once("*/dislikes/tracks", 500);
  EXPECT_THAT(failure(load_liked_ids(client)), StartsWith("api: http 500"));
}

TEST_F(Loads, ClipsAreReadInEitherForm) {
  // One clip is flat with a clipId, the other is nested under data.clip with its artists beside
  // it. The entry without an id and the 7 are skipped.
  answer_once("*/likes/clips", R"({"pager": {"total": 900}, "items": [
      {"clipId": "1", "duration": 61.5, "thumbnail": "thumb", "artists": [{"name": "Ada"}]},
      {"data": {"clip": {"id": 2, "cover": {"uri": "cover"}}, "artists": [{"name": "Bo"}]}},
      {"title": "No id"}, 7]})");
  // The total promises 900 clips, but this page is empty, so loading must end here and not go on
  // asking.
  answer_once("*/likes/clips", R"({"pager": {"total": 900}, "clips": []})");
  const auto clips = ok(load_liked_clips(client));
  ASSERT_THAT(ids_of(clips), ElementsAre(1, 2));
  // 61.5 seconds are cut to whole seconds, not rounded up.
  EXPECT_EQ(clips[0].duration, 61s);
  EXPECT_EQ(clips[0].cover_uri, "thumb");
  EXPECT_EQ(clips[1].cover_uri, "cover");
  EXPECT_EQ(artists_line(clips[0].artists) + artists_line(clips[1].artists), "AdaBo");
}

class LargeLibrary : public Operations {
protected:
  // 1,501 is one more than six batches of 250 can hold, which fits the seven requests counted
  // below.
  LargeLibrary() : Operations({.liked_tracks = 1'501, .liked_clips = 230}) {}
};

TEST_F(LargeLibrary, LoadsWholeAndInOrderFourRequestsAtATime) {
  // Held requests get no answer, so those open at the same time pile up and can be counted.
  server.inject("/tracks", stand_in::Hold{});
  auto loading = test_support::start(load_liked_tracks(client));
  // Waits for at least four and then expects exactly four: while none is answered, no fifth may be
  // sent.
  ASSERT_TRUE(test_support::wait_until([&] { return server.held() >= 4; }));
  EXPECT_THAT(server.requests("/tracks"), SizeIs(4));
  // Lets the waiting requests go and the remaining ones through. Without it the load would not
  // finish.
  server.clear_faults();

  // Batches run side by side, so the tracks must be put back into the order of the likes,
  // whichever answer comes first.
  EXPECT_EQ(ids_of(loading.get().value()), server.account().liked_tracks);
  EXPECT_THAT(server.requests("/tracks"), SizeIs(7));
  EXPECT_EQ(ids_of(ok(load_liked_clips(client))), server.account().liked_clips);
}

TEST_F(LargeLibrary, IsNeverPassedOffAsWholeWhenABatchFails) {
  // One failed batch out of seven fails the whole load, so a list with a hole in it is not
  // returned.
  fail_once("/tracks", 502);
  EXPECT_EQ(failure(load_liked_tracks(client)), "network: bad gateway");

  server.clear_requests();
  server.inject("/tracks", stand_in::error(502));
  EXPECT_EQ(failure(load_liked_tracks(client)), "network: bad gateway");
  // Up to four requests may be under way when the first failure arrives. After it no further batch
  // may be started.
  EXPECT_LE(server.requests("/tracks").size(), 4u);
}

TEST_F(Loads, AlbumPageJoinsItsVolumes) {
  const auto album = server.album(known::two_volume_album);
  // std::get throws if the page holds another kind, so this line also checks the kind of page.
  const auto page = std::get<page::Album>(ok(load_album_page(client, album.id)));
  EXPECT_EQ(ids_of(page.tracks), album.tracks);
  EXPECT_EQ(page.info.album.title, album.title);
  EXPECT_EQ(page.info.album.year, album.year);
  EXPECT_EQ(page.info.label, album.label);
}

TEST_F(Loads, AnAlbumIsOfTheFirstKindThatItsTypesName) {
  using enum AlbumKind;
  // The order of the kinds decides, not that of the fields: podcast wins from either field, and an
  // audiobook in metaType beats a single in type. In the last row neither albumType nor a
  // compilation in metaType counts, which leaves Album.
  const std::pair<std::string, AlbumKind> cases[] = {
      {R"("type": "audiobook", "metaType": "podcast")", Podcast},
      {R"("type": "podcast", "metaType": "audiobook")", Podcast},
      {R"("type": "single", "metaType": "audiobook")", Audiobook},
      {R"("type": "compilation", "metaType": "music")", Compilation},
      {R"("type": "single")", Single},
      {R"("albumType": "single", "metaType": "compilation")", Album},
  };
  for (const auto& [types, kind] : cases) {
    answer_once("/albums/1/with-tracks", R"({"id": 1, )" + types + "}");
    EXPECT_EQ(std::get<page::Album>(ok(load_album_page(client, 1))).info.album.kind, kind) << types;
  }
}

TEST_F(Loads, AlbumAndArtistPicturesFallBack) {
  // The artist's cover has only a list of tiles, which is passed over for ogImage. The album's
  // picture is found one level down, in cover.uri.
  answer_once("*/brief-info", R"({
      "artist": {"id": 1, "cover": {"itemsUri": ["tile"]}, "ogImage": "og"},
      "albums": [{"id": 2, "cover": {"uri": "nested"}}]})");
  const auto page = std::get<page::Artist>(ok(load_artist_page(client, 1))).info;
  EXPECT_EQ(page.artist.cover_uri, "og");
  EXPECT_EQ(page.albums.at(0).cover_uri, "nested");
}

TEST_F(Loads, ArtistPageOutlivesItsClips) {
  const auto page = std::get<page::Artist>(ok(load_artist_page(client, known::artist)));
  EXPECT_EQ(page.info.artist.name, "Glass Harbour");
  EXPECT_THAT(ids_of(page.info.albums), testing::Contains(known::album));
  EXPECT_THAT(ids_of(page.info.clips), testing::Contains(known::clip));
  EXPECT_TRUE(page.info.monthly_listeners);
  EXPECT_FALSE(page.info.similar.empty());
  EXPECT_FALSE(page.popular.empty());

  // Clips are the part that an artist page can lack: even a refusal only empties their list.
  fail_once("*/artist-clips", 403);
  EXPECT_TRUE(
      std::get<page::Artist>(ok(load_artist_page(client, known::artist))).info.clips.empty());
}

TEST_F(Loads, AMissingAlbumOrArtistIsNamed) {
  EXPECT_EQ(failure(load_album_page(client, known::missing)), "api: album 999 not found");
  EXPECT_EQ(failure(load_artist_page(client, known::missing)), "api: artist 999 not found");
  // For an unknown id the message names the album or artist. A bare 404 from the page request
  // gives the general text instead.
  fail_once("*/brief-info", 404);
  EXPECT_THAT(failure(load_artist_page(client, known::artist)), StartsWith("api: not found: "));
}

TEST_F(Loads, PlaylistPageHasOneRowForEveryEntry) {
  // All six entries keep their rows, including the repeat, so that a row's position matches the
  // playlist. Entries that yield no usable track are marked with "?". Entry 6 brings its track
  // along, and "100101:1001" is reduced to its track id.
  answer_once("/users/1/playlists/2", R"({"kind": 2, "owner": {"uid": 1, "login": "ada"},
      "cover": {"itemsUri": ["first", "second"]}, "visibility": "public", "tracks": [
      {"id": 100101}, {"id": 999}, {}, {"id": 5, "track": {}}, {"id": 6, "track": {"id": 6}},
      {"id": "100101:1001"}]})");
  const auto page = std::get<page::Playlist>(ok(load_playlist_page(client, {1, 2})));
  std::vector<std::string> rows;
  for (const auto& row : page.tracks) rows.push_back(row.id + (row.available ? "" : "?"));
  EXPECT_THAT(rows, ElementsAre("100101", "999?", "?", "5?", "6", "100101"));
  // The owner has no display name, so the login stands in for it.
  EXPECT_EQ(page.info.playlist.owner_name, "ada");
  // The answer gives no count, so it is the number of entries, with the unavailable ones included.
  EXPECT_EQ(page.info.playlist.track_count, 6u);
  EXPECT_EQ(page.info.playlist.cover_uri, "first");
  EXPECT_TRUE(page.info.playlist.is_public);
}

TEST_F(Loads, SearchCorrectsPagesAndSuggests) {
  const auto corrected = ok(search_request(client, known::misspelt_query, SearchKind::All, 0));
  EXPECT_EQ(corrected.corrected, "glass harbour");
  EXPECT_EQ(std::get<ArtistSummary>(corrected.best.value()).id, known::artist);
  EXPECT_FALSE(corrected.albums.empty());

  const auto first = ok(search_request(client, known::broad_query, SearchKind::Tracks, 0));
  const auto second = ok(search_request(client, known::broad_query, SearchKind::Tracks, 1));
  // The total covers every hit while the list holds one page, so the total must be larger.
  EXPECT_GT(first.totals.tracks, first.tracks.size());
  EXPECT_THAT(ids_of(first.tracks), Not(testing::Contains(ids_of(second.tracks).at(0))));
  EXPECT_TRUE(first.albums.empty());
  EXPECT_FALSE(first.corrected);

  EXPECT_FALSE(ok(search_suggest(client, "glas")).empty());
}

TEST_F(Loads, SearchAsksForTheKindWithTheTextUnchanged) {
  // Pairs each kind with the word that must appear in the request's `type`.
  const std::pair<SearchKind, std::string> cases[] = {{SearchKind::Albums, "album"},
                                                      {SearchKind::Artists, "artist"},
                                                      {SearchKind::Playlists, "playlist"},
                                                      {SearchKind::Podcasts, "podcast"}};
  for (const auto& [kind, type] : cases) {
    // Sent raw, the &, + and ? or the spaces could change how the query is split. Reading the
    // value back unchanged shows that they were encoded.
    ok(search_request(client, "R&B + ёж?", kind, 0));
    const auto query = server.requests("/search").back().query;
    EXPECT_EQ(stand_in::value_of(query, "type"), type);
    EXPECT_EQ(stand_in::value_of(query, "text"), "R&B + ёж?");
  }
}

}  // namespace
}  // namespace ym_api
