#include "service/download/signatures.hpp"

#include <array>
#include <span>

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/md5.h>
#include <openssl/sha.h>

namespace service {
namespace {

std::string base64(std::span<const unsigned char> bytes) {
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                  static_cast<int>(bytes.size()));
  return text;
}

std::string hmac_sha256_base64(std::string_view key, std::string_view message) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(),
       nullptr);
  return base64(digest);
}

std::string md5_hex(std::string_view message) {
  std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
  EVP_Digest(message.data(), message.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  std::string text;
  for (const auto byte : digest) text += fmt::format("{:02x}", byte);
  return text;
}

}  // namespace

std::string sign_file_info(std::string_view key, const FileInfoRequest& request) {
  std::string codecs(request.codecs);
  std::erase(codecs, ',');
  auto signature =
      hmac_sha256_base64(key, fmt::format("{}{}{}{}{}", request.timestamp, request.track_id,
                                          request.quality, codecs, request.transports));
  std::erase(signature, '=');
  return signature;
}

std::string sign_lyrics(std::string_view key, std::int64_t track_id, std::int64_t timestamp) {
  return hmac_sha256_base64(key, fmt::format("{}{}", track_id, timestamp));
}

std::string sign_file_path(std::string_view salt, std::string_view path, std::string_view secret) {
  if (path.starts_with('/')) path.remove_prefix(1);
  return md5_hex(fmt::format("{}{}{}", salt, path, secret));
}

}  // namespace service
