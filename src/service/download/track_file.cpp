#include "service/download/track_file.hpp"

#include <algorithm>
#include <tuple>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "base/text.hpp"
#include "service/api/tracks.hpp"
#include "service/deployment.hpp"
#include "service/download/signatures.hpp"
#include "service/verbs.hpp"

namespace service {
namespace {

std::vector<std::string> mirrors_of(const LosslessDownloadInfo& info) {
  std::vector<std::string> mirrors;
  const auto add = [&](const std::string& url) {
    if (!url.empty() && std::ranges::count(mirrors, url) == 0) mirrors.push_back(url);
  };
  std::ranges::for_each(info.urls, add);
  add(info.url.value_or(""));
  return mirrors;
}

// Greater is better.
auto rank(const DownloadInfo& offer, BitrateCap cap) {
  const auto bitrate = std::max<std::int64_t>(offer.bitrate_in_kbps.value_or(0), 0);
  const bool within_cap = !cap || bitrate <= *cap;
  return std::tuple(offer.preview != true, within_cap, within_cap ? bitrate : -bitrate,
                    offer.codec == "mp3");
}

Reply<std::string> file_url(SharedClient client, DownloadInfo offer) {
  if (offer.direct == true) co_return *offer.download_info_url;
  const auto salt = configured(&Deployment::download_salt);
  if (!salt) co_return base::fail(salt.error());
  const auto xml = AWAIT(get_text_once(client, *offer.download_info_url));
  if (!xml) co_return base::fail(xml.error());
  const auto& api_url = client->settings.base_url;
  co_return signed_file_url(*xml, api_url.substr(0, api_url.find(':')), *salt);
}

}  // namespace

std::optional<DownloadInfo> choose_stream(std::vector<DownloadInfo> offers, BitrateCap cap) {
  std::erase_if(offers, [](const auto& offer) { return !offer.codec || !offer.download_info_url; });
  if (offers.empty()) return std::nullopt;
  return std::ranges::max(offers, {}, [&](const auto& offer) { return rank(offer, cap); });
}

Result<std::string> signed_file_url(std::string_view xml, std::string_view scheme,
                                    std::string_view salt) {
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
    return fail(ApiError::InvalidResponse,
                fmt::format("the download info is not XML: {}", parsed.description()));
  }
  const auto field = [&](const char* name) {
    return base::trim(document.child("download-info").child_value(name));
  };
  for (const auto* name : {"host", "path", "ts", "s"}) {
    if (field(name).empty()) {
      return fail(ApiError::InvalidResponse, fmt::format("the download info has no <{}>", name));
    }
  }
  return fmt::format("{}://{}/get-mp3/{}/{}{}", scheme, field("host"),
                     sign_file_path(salt, field("path"), field("s")), field("ts"), field("path"));
}

Reply<TrackFile> locate_lossless_file(SharedClient client, std::string track_id) {
  const auto info = AWAIT(file_info(client, track_id));
  if (!info) co_return base::fail(info.error());

  RemoteFile file{.mirrors = mirrors_of(*info), .key = info->key};
  if (info->size > 0) file.size = *info->size;
  if (!info->codec || file.mirrors.empty()) co_return fail(ApiError::IdMissing, "lossless file");
  co_return TrackFile{*info->codec, info->bitrate.value_or(0), false, std::move(file)};
}

Reply<TrackFile> locate_lossy_file(SharedClient client, std::string track_id, BitrateCap cap) {
  auto offers = AWAIT(download_info(client, track_id));
  if (!offers) co_return base::fail(offers.error());
  const auto offer = choose_stream(std::move(*offers), cap);
  if (!offer) co_return fail(ApiError::IdMissing, "download info");

  const auto url = AWAIT(file_url(client, *offer));
  if (!url) co_return base::fail(url.error());
  TrackFile found{*offer->codec, offer->bitrate_in_kbps.value_or(0), offer->preview == true};
  found.file.mirrors.push_back(*url);
  co_return found;
}

}  // namespace service
