// Where the service is, and the secrets that belong to whoever deploys the program.
#pragma once

#include <string>
#include <string_view>

#include "service/error.hpp"
#include "service/timing.hpp"

namespace service {

// The texts are the keys of deployment.json. Addresses have no trailing slash.
struct Deployment {
  std::string api_url;
  std::string oauth_url;
  std::string site_url;
  std::string lrclib_url;
  std::string token_domain;  // hosts at or under it may see the token, over https

  // Empty unless deployed.
  std::string client_id;
  std::string client_secret;
  std::string file_info_key;
  std::string lyrics_key;
  std::string download_salt;

  Timing timing;

  std::string debug_text() const { return "Deployment { .. }"; }
};

// The compiled-in values, overridden key by key by the text of a deployment.json.
base::Result<Deployment> parse_deployment(std::string_view json);

// As above, with the file in the configuration folder. A file that cannot be used is reported on
// standard error and left out.
Deployment read_deployment();

// The process's deployment, read at first use. The reference stays valid for good.
const Deployment& deployment();

// Takes its place for the clients built from now on.
void set_deployment(Deployment replacement);

// The error of a request that needs a value which is empty. It is reported on standard error here,
// because most callers fall back on something else.
ApiError not_configured(std::string Deployment::*value);

// One value of the process's deployment, unless it is empty.
Result<std::string> configured(std::string Deployment::*value);

}  // namespace service
