// The signed-in client: a shared, read-only handle that every service operation takes a copy of.
#pragma once

#include <memory>
#include <string>

namespace service {
struct ApiClient;
}

namespace ym_api {

struct YmClient {
  std::shared_ptr<const service::ApiClient> api;
  std::shared_ptr<const std::string> token;

  std::string debug_text() const { return "YmClient { .. }"; }
};

}  // namespace ym_api
