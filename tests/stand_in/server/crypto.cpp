/*
 * Wraps OpenSSL's digest, HMAC and cipher functions so that bytes go in and out as strings.
 * Lengths are passed explicitly throughout, so keys and data may contain zero bytes.
 */
#include "stand_in/server/crypto.hpp"

#include <memory>

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace stand_in {
namespace {

const unsigned char* raw(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* writable(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string hex(std::string_view bytes) {
  constexpr char digits[] = "0123456789abcdef";
  std::string text;
  // The loop variable must be unsigned, or bytes above 127 would give negative indices. The byte
  // 0xa5 becomes "a5".
  for (const unsigned char byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
  return text;
}

std::string md5_hex(std::string_view text) {
  std::string digest(EVP_MD_size(EVP_md5()), '\0');
  EVP_Digest(text.data(), text.size(), writable(digest), nullptr, EVP_md5(), nullptr);
  return hex(digest);
}

std::string hmac_sha256_base64(std::string_view key, std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), raw(text), text.size(), digest,
       &size);
  // Room to spare: the 32-byte digest takes 44 characters plus the terminating zero that OpenSSL
  // writes, and the buffer has 64. The resize then trims it to the text.
  std::string base64(2 * size, '\0');
  base64.resize(EVP_EncodeBlock(writable(base64), digest, static_cast<int>(size)));
  return base64;
}

std::string encrypt(std::string_view key, std::string bytes) {
  constexpr unsigned char first_counter[16] = {};
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(),
                                                                          EVP_CIPHER_CTX_free);
  EVP_EncryptInit(cipher.get(), key.size() == 32 ? EVP_aes_256_ctr() : EVP_aes_128_ctr(), raw(key),
                  first_counter);
  int size = static_cast<int>(bytes.size());
  // Encrypts in place. Counter mode adds no padding, so the length stays the same and no final
  // step is needed.
  EVP_EncryptUpdate(cipher.get(), writable(bytes), &size, raw(bytes), size);
  return bytes;
}

}  // namespace stand_in
