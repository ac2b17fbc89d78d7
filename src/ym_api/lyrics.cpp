/*
 * Looks for a track's lyrics in the service and, unless it has synced ones, in LRCLIB as well. The
 * service is asked for timed lyrics first and for plain ones if there are none. Synced lines from
 * LRCLIB win over plain ones from the service, which win over plain ones from LRCLIB.
 */
#include "ym_api/lyrics.hpp"

#include "service/answer.hpp"
#include "service/api/tracks.hpp"
#include "service/verbs.hpp"
#include "ym_api/lrc.hpp"
#include "ym_api/lrclib.hpp"
#include "ym_api/service_error.hpp"

namespace ym_api {
namespace {

using service::ApiError;
using service::LyricsFormat;

// Lyrics without lines stand for none.
using Attempt = service::Result<Lyrics>;

Lyrics make_lyrics(std::vector<LyricLine> lines, LyricsSource source,
                   std::vector<std::string> writers = {}) {
  // One line is enough to judge by, because the parsers never mix timed and untimed lines in a
  // result.
  const bool synced = !lines.empty() && lines.front().at;
  return {std::move(lines), synced, std::move(writers), source};
}

bool has_lines(const Attempt& attempt) {
  return attempt && !attempt->lines.empty();
}

base::Async<Attempt> service_lyrics_as(service::SharedClient api, std::string track_id,
                                       LyricsFormat format) {
  const auto record = AWAIT(service::track_lyrics(api, track_id, format));
  if (!record) co_return base::fail(record.error());
  if (!record->download_url) co_return Lyrics();
  const auto text = AWAIT(service::get_text_once(api, *record->download_url));
  if (!text) co_return base::fail(text.error());
  // A text asked for as LRC but without timed words still gives untimed lines, and these count as
  // not synced.
  const auto parse = format == LyricsFormat::Lrc ? parse_lrc : parse_plain_lyrics;
  co_return make_lyrics(parse(*text), LyricsSource::Yandex, record->writers);
}

base::Async<Attempt> service_lyrics(service::SharedClient api, TrackSummary track) {
  if (!track.lyrics_available) co_return Lyrics();
  auto timed = AWAIT(service_lyrics_as(api, track.id, LyricsFormat::Lrc));
  // An answer without lines and a NotFound error both lead to the plain text. Another failure is
  // returned at once.
  const bool not_found = timed ? !has_lines(timed) : timed.error().kind == ApiError::NotFound;
  if (!not_found) co_return timed;
  auto plain = AWAIT(service_lyrics_as(api, track.id, LyricsFormat::Text));
  co_return plain;
}

Result<std::optional<Lyrics>> better_of(const Attempt& own, const Attempt& lrclib) {
  if (lrclib && lrclib->synced) return *lrclib;
  if (has_lines(own)) return *own;
  if (has_lines(lrclib)) return *lrclib;
  // Reached when neither side has lines. A failure that is_passing accepts is reported, the
  // service's own first; other failures count as having no lyrics.
  if (!own && service::is_passing(own.error())) return fail(own.error());
  if (!lrclib && service::is_passing(lrclib.error())) return fail(lrclib.error());
  return std::nullopt;
}

}  // namespace

base::Async<Result<std::optional<Lyrics>>> load_lyrics(YmClient client, TrackSummary track) {
  const auto own = AWAIT(service_lyrics(client.api, track));
  // Nothing from LRCLIB could win over synced lines, so the second request is spared.
  if (own && own->synced) co_return *own;
  const auto lines = AWAIT(lrclib_lines(client.api, track));
  co_return better_of(
      own, lines.map([](const auto& found) { return make_lyrics(found, LyricsSource::Lrclib); }));
}

}  // namespace ym_api
