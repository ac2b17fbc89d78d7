// Lyrics: the signed request, the host of the texts, and LRCLIB.
#include <fmt/core.h>

#include "stand_in/catalogue/verses.hpp"
#include "stand_in/routes/call.hpp"
#include "stand_in/server/crypto.hpp"

namespace stand_in {
namespace {

std::string lyrics_text(const Track& track, bool synced) {
  std::string text;
  for (const auto& [at, words] : lyric_lines(track)) {
    const auto ms = at.count();
    // The stamp is minutes, seconds and hundredths, with the last digit of the milliseconds cut
    // off, not rounded: 83,456 ms gives [01:23.45].
    if (synced)
      text += fmt::format("[{:02}:{:02}.{:02}]", ms / 60'000, ms / 1000 % 60, ms / 10 % 100);
    text += words + '\n';
  }
  return text;
}

Track track_with_lyrics(const Call& call, std::string_view format) {
  Track track = or_not_found(call.state.track(call.id(0)));
  if (format != "LRC" && format != "TEXT") refuse(400, "validate", "unknown format");
  // Synced lyrics serve both formats and plain ones serve TEXT alone. Other tracks get 404,
  // including those marked OnlyAtLrclib, which lrclib does serve.
  if (track.lyrics != Lyrics::Synced && (track.lyrics != Lyrics::Plain || format == "LRC")) {
    refuse(404, "not-found", "no lyrics found for the track");
  }
  return track;
}

Json lyrics(const Call& call) {
  // The client must sign the same text, the id followed directly by the time: track 12 at 1700
  // signs "121700". The sign is checked before the track is looked up, so a bad one gives 403 even
  // for an unknown track.
  const std::string signed_text = std::to_string(call.id(0)) + call.query("timeStamp");
  if (call.query("sign") != hmac_sha256_base64(lyrics_key, signed_text)) {
    refuse(403, "not-allowed", "invalid sign");
  }
  const std::string format = call.query("format");
  const Track track = track_with_lyrics(call, format);
  // The address leads to the text handler, which takes the id and format from its path and runs
  // track_with_lyrics again.
  return {{"downloadUrl", fmt::format("{}/lyrics/{}/{}", call.files_url, track.id, format)},
          {"lyricId", track.id},
          {"writers", Json::array({"Edda Marlowe", "Tomas Reyl"})}};
}

Response text(const Call& call) {
  const std::string& format = call.captures[1];
  return {.content_type = "text/plain; charset=utf-8",
          .body = share(lyrics_text(track_with_lyrics(call, format), format == "LRC"))};
}

// It knows every synchronised text of the catalogue's core.
Response lrclib(const Call& call) {
  const std::string title = call.query("track_name");
  const std::string artists = call.query("artist_name");
  for (const Track& track : core_tracks()) {
    if (track.lyrics != Lyrics::Synced && track.lyrics != Lyrics::OnlyAtLrclib) continue;
    // The title must match exactly, but the artists need only begin with the track's first artist,
    // so a request that names several still matches. A track that gets this far must have at least
    // one artist.
    if (track.title != title || !artists.starts_with(artist_names({track.artists[0]}))) continue;
    // The words come from the state's reading of the track, not from the core's, and the state
    // must know every core track that matches.
    const Track served = *call.state.track(track.id);
    return json_response({{"trackName", title},
                          {"artistName", artists},
                          {"instrumental", false},
                          {"plainLyrics", lyrics_text(served, false)},
                          {"syncedLyrics", lyrics_text(served, true)}});
  }
  // This is a plain response, not a refusal, because the error's name and message stand at the top
  // level here.
  return json_response({{"name", "TrackNotFound"}, {"message", "no such track"}}, 404);
}

}  // namespace

Routes lyrics_routes() {
  return {{"GET", "/tracks/{}/lyrics", lyrics},
          {"GET", "/lyrics/{}/{}", text, Origin::Files},
          {"GET", "/lrclib/api/get", lrclib, Origin::Files}};
}

}  // namespace stand_in
