// Downloading a file that is offered at several addresses.
#pragma once

#include "service/client.hpp"
#include "service/reply.hpp"

namespace service {

struct RemoteFile {
  std::vector<std::string> mirrors;
  std::optional<std::string> key;  // hexadecimal; none for a file in the clear
  std::optional<std::size_t> size;
};

// The bytes, decrypted, from the first mirror that has them whole; else the last mirror's error.
Reply<std::string> download_file(SharedClient client, RemoteFile file);

}  // namespace service
