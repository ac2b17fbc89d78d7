// The two roads to a track's file: the signed file info with its mirrors, and the download info.
#include <fmt/core.h>

#include "stand_in/media/encode.hpp"
#include "stand_in/routes/wire.hpp"
#include "stand_in/server/crypto.hpp"

namespace stand_in {
namespace {

// One entry of the download info. Its name is the last segment of its addresses.
struct Stream {
  std::string_view name;
  Format format;
  int bitrate_kbps;
  bool preview = false;
};

// Full streams and the preview share one list; download_info shows one sort or the other,
// depending on the track's delivery.
const std::vector<Stream> streams = {
    {"aac-64", Format::Aac, 64},   {"mp3-192", Format::Mp3, 192},
    {"mp3-320", Format::Mp3, 320}, {"aac-192", Format::Aac, 192},
    {"mp3-128", Format::Mp3, 128}, {"preview", Format::Mp3, 128, true},
};

constexpr Milliseconds preview_length = std::chrono::seconds(30);
// download_xml hands this out as the timestamp, and signed_file expects the same text back in the
// address.
constexpr char address_stamp[] = "0005f3a1c29e7b40";

// An unknown track and an unavailable one both answer 404, but the latter says "no-rights".
Track playable_track(const Call& call, std::string_view id) {
  Track track = or_not_found(call.state.track(to_id(id)));
  if (!track.available) refuse(404, "no-rights", "the track is not available");
  return track;
}

Response file_response(Bytes bytes) {
  return {.content_type = "application/octet-stream", .body = std::move(bytes)};
}

std::string key_of(const Track& track, const Delivery& delivery) {
  std::string key(delivery.key_bytes, '\0');
  // The dice are seeded with the track's id, so file_info and mirror_file arrive at the same key
  // without storing it.
  Dice dice(track.id);
  for (char& byte : key) byte = static_cast<char>(dice.next());
  return key;
}

// The signed text is the timestamp, track id, quality, codecs and transports joined with nothing
// between them. Their order is part of the signature.
void check_file_info_sign(const Call& call) {
  std::string codecs = call.query("codecs");
  // Codecs are signed without their commas: "flac,aac" counts as "flacaac".
  std::erase(codecs, ',');
  std::string sign = hmac_sha256_base64(file_info_key, call.query("ts") + call.query("trackId") +
                                                           call.query("quality") + codecs +
                                                           call.query("transports"));
  // The client sends the signature without base64 padding, so ours loses it before the comparison.
  std::erase(sign, '=');
  if (call.query("sign") != sign) refuse(403, "not-allowed", "invalid sign");
}

Json file_info(const Call& call) {
  check_file_info_sign(call);
  const Track track = playable_track(call, call.query("trackId"));
  const auto delivery = call.state.delivery(track.id);
  const Format format = or_not_found(delivery->file_info);
  // Both mirrors lead to mirror_file, so the two addresses yield the same bytes.
  const auto mirror = [&](int number) {
    return fmt::format("{}/mirror-{}/{}/file", call.files_url, number, track.id);
  };
  // The size is that of the plain file, yet it also holds for the encrypted one, since counter
  // mode keeps the length. A lossless file reports a bitrate of 0.
  Json info = {{"trackId", std::to_string(track.id)},
               {"quality", is_lossless(format) ? "lossless" : "nq"},
               {"codec", codec_name(format)},
               {"bitrate", is_lossless(format) ? 0 : file_info_bitrate_kbps},
               {"transport", delivery->key_bytes > 0 ? "encraw" : "raw"},
               {"size", call.state.file(track, format, file_info_bitrate_kbps)->size()},
               {"urls", Json::array({mirror(1), mirror(2)})},
               {"url", mirror(1)}};
  // The key goes out in hexadecimal, two digits a byte, and is present only when the transport is
  // "encraw".
  if (delivery->key_bytes > 0) info["key"] = hex(key_of(track, *delivery));
  return {{"downloadInfo", std::move(info)}};
}

Response mirror_file(const Call& call) {
  const Track track = playable_track(call, call.captures[0]);
  const auto delivery = call.state.delivery(track.id);
  const Bytes file =
      call.state.file(track, or_not_found(delivery->file_info), file_info_bitrate_kbps);
  if (delivery->key_bytes == 0) return file_response(file);
  // encrypt takes its bytes by value and so works on a copy; the file obtained from the state
  // stays plain.
  return file_response(share(encrypt(key_of(track, *delivery), *file)));
}

Json download_info(const Call& call) {
  const Track track = playable_track(call, call.captures[0]);
  const auto delivery = call.state.delivery(track.id);
  return list_json(call, streams, [&](const Call& call, const Stream& stream) -> Json {
    // list_json leaves nulls out, so a preview-only track lists just the preview, and other tracks
    // list everything but the preview.
    if (stream.preview != delivery->preview_only) return nullptr;
    // The word becomes a segment of the address and so chooses the route: "direct" leads to the
    // file itself, "download-info" to the XML from which a signed address is built.
    const char* road = delivery->direct ? "direct" : "download-info";
    return {{"codec", codec_name(stream.format)},
            {"bitrateInKbps", stream.bitrate_kbps},
            {"gain", false},
            {"preview", stream.preview},
            {"direct", delivery->direct},
            {"downloadInfoUrl",
             fmt::format("{}/{}/{}/{}", call.files_url, road, track.id, stream.name)}};
  });
}

// "{track}/{stream}", with which all of a stream's addresses end.
std::string stream_path(const Call& call) {
  // Counted from the end, because signed_file has two captures ahead of the track and stream,
  // while the other routes have none.
  return call.captures.end()[-2] + "/" + call.captures.back();
}

std::string secret_of(const std::string& path) {
  // Derived from the path alone, so signed_file can recompute what download_xml gave out.
  return md5_hex("secret of " + path);
}

Response download_xml(const Call& call) {
  const std::string path = stream_path(call);
  const std::string host = call.files_url.substr(call.files_url.rfind('/') + 1);
  return {.content_type = "text/xml",
          .body = share(fmt::format(R"(<?xml version="1.0" encoding="utf-8"?>)"
                                    "<download-info><host>{}</host><path>/{}</path><ts>{}</ts>"
                                    "<region>-1</region><s>{}</s></download-info>",
                                    host, path, address_stamp, secret_of(path)))};
}

Response stream_file(const Call& call) {
  Track track = playable_track(call, call.captures.end()[-2]);
  const auto stream = std::ranges::find(streams, call.captures.back(), &Stream::name);
  if (stream == streams.end()) refuse(404, "not-found", "no such stream");
  // Shortens this function's own copy of the track, so the state is untouched; a track under 30
  // seconds keeps its length.
  if (stream->preview) track.length = std::min(track.length, preview_length);
  return file_response(call.state.file(track, stream->format, stream->bitrate_kbps));
}

Response signed_file(const Call& call) {
  const std::string path = stream_path(call);
  // The captures are the signature, the stamp, the track and the stream. The hash covers the path
  // without the leading slash that the XML shows.
  if (call.captures[0] != md5_hex(download_salt + path + secret_of(path)) ||
      call.captures[1] != address_stamp) {
    refuse(403, "not-allowed", "invalid sign");
  }
  return stream_file(call);
}

}  // namespace

Routes track_file_routes() {
  return {{"GET", "/get-file-info", file_info},
          {"GET", "/tracks/{}/download-info", download_info},
          {"GET", "/mirror-1/{}/file", mirror_file, Origin::Files},
          {"GET", "/mirror-2/{}/file", mirror_file, Origin::Files},
          {"GET", "/download-info/{}/{}", download_xml, Origin::Files},
          {"GET", "/direct/{}/{}", stream_file, Origin::Files},
          {"GET", "/get-mp3/{}/{}/{}/{}", signed_file, Origin::Files}};
}

}  // namespace stand_in
