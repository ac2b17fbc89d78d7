#include "service/download/mirrors.hpp"

#include <fmt/core.h>

#include "service/download/cipher.hpp"
#include "service/verbs.hpp"

namespace service {
namespace {

Reply<std::string> download_whole(SharedClient client, std::string url,
                                  std::optional<std::size_t> size) {
  auto bytes = AWAIT(get_bytes_once(client, url));
  if (bytes && bytes->empty()) co_return fail(ApiError::InvalidResponse, "the file is empty");
  if (bytes && size && bytes->size() != *size) {
    co_return fail(ApiError::InvalidResponse,
                   fmt::format("the file has {} bytes, not {}", bytes->size(), *size));
  }
  co_return std::move(bytes);
}

}  // namespace

Reply<std::string> download_file(SharedClient client, RemoteFile file) {
  std::optional<FileKey> key;
  if (file.key) {
    auto parsed = FileKey::parse(*file.key);
    if (!parsed) co_return base::fail(parsed.error());
    key = std::move(*parsed);
  }

  Result<std::string> bytes = fail(ApiError::IdMissing, "download address");
  for (const auto& url : file.mirrors) {
    bytes = AWAIT(download_whole(client, url, file.size));
    if (bytes) break;
  }
  if (bytes && key) {
    const auto decrypted = key->decrypt_in_place(*bytes);
    if (!decrypted) co_return base::fail(decrypted.error());
  }
  co_return std::move(bytes);
}

}  // namespace service
