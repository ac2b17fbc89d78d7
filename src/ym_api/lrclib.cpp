/*
 * Asks LRCLIB for the lyrics of one track, described by title, first artist, album and length, and
 * turns the JSON answer into lines. Timed lyrics are preferred to plain ones. The check for an
 * artist must come before the query is built, because the query reads the first.
 */
#include "ym_api/lrclib.hpp"

#include "service/api/pick.hpp"
#include "service/deployment.hpp"
#include "service/verbs.hpp"
#include "ym_api/lrc.hpp"

namespace ym_api {
namespace {

service::Params track_query(const TrackSummary& track) {
  service::Params query{{"track_name", track.title}, {"artist_name", track.artists.front().name}};
  if (track.album) query.emplace_back("album_name", track.album->title);
  const auto seconds = std::chrono::round<std::chrono::seconds>(track.duration).count();
  // The length is rounded to whole seconds, 215600 milliseconds to 216. One that rounds to 0 tells
  // nothing and is left out.
  if (seconds > 0) query.emplace_back("duration", seconds);
  return query;
}

std::vector<LyricLine> lines_of(const base::Json& answer) {
  if (base::member(answer, "instrumental") == true) return {};
  // A missing field is read as empty text, which gives no lines and so leads on to the plain
  // lyrics.
  auto lines = parse_lrc(service::pick_text(answer, "syncedLyrics").value_or(""));
  if (!lines.empty()) return lines;
  return parse_plain_lyrics(service::pick_text(answer, "plainLyrics").value_or(""));
}

}  // namespace

service::Reply<std::vector<LyricLine>> lrclib_lines(service::SharedClient api, TrackSummary track) {
  // A title alone does not name a song.
  if (track.artists.empty()) co_return std::vector<LyricLine>();
  const auto url = service::deployment().lrclib_url + "/api/get";
  const auto answer = AWAIT(service::get_json_elsewhere(api, url, track_query(track)));
  co_return answer.map(lines_of);
}

}  // namespace ym_api
