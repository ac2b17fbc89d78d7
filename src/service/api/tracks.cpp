#include "service/api/tracks.hpp"

#include <fmt/core.h>

#include "base/random.hpp"
#include "service/api/clock.hpp"
#include "service/api/pick.hpp"
#include "service/deployment.hpp"
#include "service/download/signatures.hpp"
#include "service/verbs.hpp"

namespace service {
namespace {

constexpr auto file_quality = "lossless";
constexpr auto file_codecs = "flac,aac,he-aac,mp3,flac-mp4,aac-mp4,he-aac-mp4";
constexpr auto file_transports = "encraw";

constexpr std::size_t play_id_length = 32;

std::string track_path(std::string_view track_id, std::string_view resource) {
  return fmt::format("/tracks/{}/{}", percent_encode(without_album(track_id)), resource);
}

std::string seconds_text(std::chrono::duration<double> time) {
  return fmt::format("{}", time.count());
}

Params play_form(const Play& play, std::uint64_t uid) {
  const auto now = iso_8601_now();
  Params form{
      {"track-id", play.track.id},
      {"uid", uid},
      {"from", "tulvo"},
      {"from-cache", false},
      {"play-id", base::random_alphanumeric(play_id_length)},
      {"timestamp", now},
      {"client-now", now},
      {"track-length-seconds", seconds_text(play.length)},
      {"total-played-seconds", seconds_text(play.played)},
      {"end-position-seconds", seconds_text(play.end_position)},
  };
  if (!play.track.album_id.empty()) form.emplace_back("album-id", play.track.album_id);
  return form;
}

}  // namespace

Reply<std::vector<Track>> tracks(const SharedClient& client, std::vector<std::string> keys) {
  return post_form<std::vector<Track>>(client, "/tracks",
                                       repeated_param("track-ids", std::move(keys)));
}

Reply<SimilarTracks> similar_tracks(const SharedClient& client, std::string_view track_id) {
  return get_json<SimilarTracks>(client, track_path(track_id, "similar"));
}

Reply<std::vector<DownloadInfo>> download_info(const SharedClient& client,
                                               std::string_view track_id) {
  return get_json<std::vector<DownloadInfo>>(client, track_path(track_id, "download-info"));
}

Reply<LosslessDownloadInfo> file_info(SharedClient client, std::string track_id) {
  const auto number = track_number(track_id);
  if (!number) co_return base::fail(number.error());
  const auto key = configured(&Deployment::file_info_key);
  if (!key) co_return base::fail(key.error());

  const FileInfoRequest request{unix_now(), *number, file_quality, file_codecs, file_transports};
  auto asking = get_json_query(client, "/get-file-info",
                               {{"ts", request.timestamp},
                                {"trackId", request.track_id},
                                {"quality", file_quality},
                                {"codecs", file_codecs},
                                {"transports", file_transports},
                                {"sign", sign_file_info(*key, request)}});
  auto info = AWAIT(
      decoded<LosslessDownloadInfo>(client, member_or_whole("downloadInfo", std::move(asking))));
  co_return info;
}

Reply<TrackLyrics> track_lyrics(SharedClient client, std::string track_id, LyricsFormat format) {
  const auto number = track_number(track_id);
  if (!number) co_return base::fail(number.error());
  const auto key = configured(&Deployment::lyrics_key);
  if (!key) co_return base::fail(key.error());

  const auto now = unix_now();
  auto lyrics =
      AWAIT(get_json<TrackLyrics>(client, track_path(track_id, "lyrics"),
                                  {{"format", format == LyricsFormat::Lrc ? "LRC" : "TEXT"},
                                   {"timeStamp", now},
                                   {"sign", sign_lyrics(*key, *number, now)}}));
  co_return lyrics;
}

Reply<base::Json> play_audio(SharedClient client, Play play) {
  const auto uid = account_uid(*client);
  if (!uid) co_return base::fail(uid.error());
  auto answer = AWAIT(post_form_value(client, "/play-audio", play_form(play, *uid)));
  co_return answer;
}

}  // namespace service
