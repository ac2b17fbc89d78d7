/*
 * Reduces an address to what identifies its server, with libcurl splitting the address and the
 * parts brought to lower case, so that equal origins compare equal.
 */
#include "base/url.hpp"

#include <cstdlib>
#include <memory>

#include <curl/curl.h>

#include "base/text.hpp"

namespace base {
namespace {

// Empty when the address lacks it.
std::string part(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  if (curl_url_get(url, which, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
  // libcurl allocates the text, so `curl_free` must release it.
  const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
  return ascii_lower(text);
}

}  // namespace

std::optional<Origin> origin_of(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  // With no flags libcurl does not guess a scheme, so "example.org/x" fails here.
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  const auto scheme = part(parsed.get(), CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") return std::nullopt;
  return Origin{.secure = scheme == "https",
                .host = part(parsed.get(), CURLUPART_HOST),
                .port = std::atoi(part(parsed.get(), CURLUPART_PORT).c_str())};
}

}  // namespace base
