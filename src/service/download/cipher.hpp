// Decrypting track files: AES in counter mode, from a counter block of zeros.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "service/error.hpp"

namespace service {

class FileKey {
public:
  // Takes 16 or 32 bytes in hexadecimal. The error never shows the key.
  static Result<FileKey> parse(std::string_view hex);

  Result<void> decrypt_in_place(std::span<char> file) const;

private:
  FileKey() = default;

  std::vector<unsigned char> bytes_;
};

}  // namespace service
