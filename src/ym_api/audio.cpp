/*
 * Gets a track's audio in two steps: it locates a file for the wanted quality, then downloads and,
 * with a key, decrypts it. A file whose mirrors are already known goes straight to the second
 * step.
 */
#include "ym_api/audio.hpp"

#include "service/download/track_file.hpp"
#include "ym_api/convert.hpp"
#include "ym_api/service_error.hpp"

namespace ym_api {
namespace {

// Lossless has no cap either, so when its lossless file cannot be had, the lossy one is asked for
// without a limit.
service::BitrateCap bitrate_cap(Quality quality) {
  switch (quality) {
    case Quality::Balanced: return 192;
    case Quality::DataSaver: return 128;
    case Quality::Lossless:
    case Quality::Best: break;
  }
  return std::nullopt;
}

// Another kind of request would fare no better after a refused token or without a network.
bool leaves_hope(const service::ApiError& error) {
  const auto kind = map_service_error(error).kind;
  return kind != ClientError::Unauthorized && kind != ClientError::Network;
}

service::Reply<service::TrackFile> locate_file(service::SharedClient api, std::string track_id,
                                               Quality quality) {
  if (quality == Quality::Lossless) {
    auto lossless = AWAIT(service::locate_lossless_file(api, track_id));
    // Success and hopeless errors both end here. After any other error the lossy request runs, and
    // it is that request's error, not this one, that the caller sees.
    if (lossless || !leaves_hope(lossless.error())) co_return lossless;
  }
  auto lossy = AWAIT(service::locate_lossy_file(api, track_id, bitrate_cap(quality)));
  co_return lossy;
}

// A bitrate that gives no usable number is recorded as 0, and `encrypted` tells only that there is
// a key, without exposing it.
Stream stream_of(const service::TrackFile& found) {
  return {
      .codec = found.codec,
      .bitrate_kbps = unsigned_number<std::uint32_t>(found.bitrate_kbps).value_or(0),
      .preview = found.preview,
      .mirrors = found.file.mirrors,
      .encrypted = found.file.key.has_value(),
  };
}

base::Async<Result<base::SharedBytes>> download(YmClient client, service::RemoteFile file) {
  auto bytes = AWAIT(service::download_file(client.api, std::move(file)));
  if (!bytes) co_return fail(bytes.error());
  co_return base::SharedBytes(std::move(*bytes));
}

}  // namespace

base::Async<Result<Audio>> load_track_audio(YmClient client, std::string track_id,
                                            Quality quality) {
  const auto found = AWAIT(locate_file(client.api, track_id, quality));
  if (!found) co_return fail(found.error());
  const auto bytes = AWAIT(download(client, found->file));
  // `download` has already turned the service's error into this layer's, so it is passed on
  // unchanged.
  if (!bytes) co_return base::fail(bytes.error());
  co_return Audio{stream_of(*found), *bytes};
}

base::Async<Result<base::SharedBytes>> download_stream(YmClient client,
                                                       std::vector<std::string> mirrors,
                                                       std::optional<std::string> key) {
  return download(std::move(client), {std::move(mirrors), std::move(key)});
}

}  // namespace ym_api
