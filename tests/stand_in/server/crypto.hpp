// The service's side of signatures and of encrypted files.
#pragma once

#include <string>
#include <string_view>

namespace stand_in {

std::string hex(std::string_view bytes);
std::string md5_hex(std::string_view text);
// With its trailing "=".
std::string hmac_sha256_base64(std::string_view key, std::string_view text);
// AES in counter mode from an all-zero block, under a key of 16 or 32 bytes.
std::string encrypt(std::string_view key, std::string bytes);

}  // namespace stand_in
