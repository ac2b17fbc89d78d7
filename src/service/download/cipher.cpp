#include "service/download/cipher.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

#include <fmt/core.h>
#include <openssl/evp.h>

namespace service {
namespace {

constexpr std::size_t aes_128_key_bytes = 16;
constexpr std::size_t aes_256_key_bytes = 32;
constexpr std::size_t digits_per_byte = 2;
constexpr std::array<unsigned char, 16> first_counter_block{};

// OpenSSL counts bytes in an int.
constexpr std::size_t bytes_per_step = 1 << 20;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

}  // namespace

Result<FileKey> FileKey::parse(std::string_view hex) {
  if (hex.size() != aes_128_key_bytes * digits_per_byte &&
      hex.size() != aes_256_key_bytes * digits_per_byte) {
    return fail(ApiError::InvalidBitrate,
                fmt::format("the decryption key has {} digits, not 32 or 64", hex.size()));
  }
  FileKey key;
  for (auto digits = hex.begin(); digits != hex.end(); digits += digits_per_byte) {
    const auto end = digits + digits_per_byte;
    if (std::from_chars(digits, end, key.bytes_.emplace_back(), 16).ptr != end) {
      return fail(ApiError::InvalidBitrate, "the decryption key is not hexadecimal");
    }
  }
  return key;
}

Result<void> FileKey::decrypt_in_place(std::span<char> file) const {
  const auto* cipher = bytes_.size() == aes_128_key_bytes ? EVP_aes_128_ctr() : EVP_aes_256_ctr();
  const CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  bool working = context && EVP_DecryptInit_ex(context.get(), cipher, nullptr, bytes_.data(),
                                               first_counter_block.data());
  while (working && !file.empty()) {
    const auto step = std::min(file.size(), bytes_per_step);
    auto* bytes = reinterpret_cast<unsigned char*>(file.data());
    int written = 0;
    working = EVP_DecryptUpdate(context.get(), bytes, &written, bytes, static_cast<int>(step));
    file = file.subspan(step);
  }
  if (!working) return fail(ApiError::InvalidResponse, "the file could not be decrypted");
  return {};
}

}  // namespace service
