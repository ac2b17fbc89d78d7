#include "service/models/media.hpp"

namespace service {

std::string fill_cover_size(std::string_view uri_template, std::string_view size) {
  constexpr std::string_view placeholder = "%%";
  std::string address(uri_template);
  for (auto at = address.find(placeholder); at != std::string::npos;
       at = address.find(placeholder, at + size.size())) {
    address.replace(at, placeholder.size(), size);
  }
  if (address.starts_with("//")) return "https:" + address;
  if (address.starts_with("http://") || address.starts_with("https://")) return address;
  return "https://" + address;
}

}  // namespace service
