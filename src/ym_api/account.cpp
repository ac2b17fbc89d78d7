/*
 * Formats the sign-in records as debug text, putting a fixed mask where a token would be and ".."
 * for the device code.
 */
#include "ym_api/account.hpp"

#include "base/debug_text.hpp"

namespace ym_api {

std::string Credentials::debug_text() const {
  const std::string mask = "<redacted>";
  // Whether there is a refresh token still shows: the mask stands for one, an empty optional for
  // none.
  return fmt::format("Credentials {{ access_token: {}, refresh_token: {}, expires_at: {} }}",
                     base::debug_text(mask),
                     base::debug_text(refresh_token ? std::optional(mask) : std::nullopt),
                     base::debug_text(expires_at));
}

std::string DeviceCode::debug_text() const {
  return fmt::format(
      "DeviceCode {{ user_code: {}, verification_url: {}, expires_in: {}, interval: {}, .. }}",
      base::debug_text(user_code), base::debug_text(verification_url), base::debug_text(expires_in),
      base::debug_text(interval));
}

}  // namespace ym_api
