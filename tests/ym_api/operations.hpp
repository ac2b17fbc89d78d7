// The fixture of the operations' tests: a client that is signed in to a stand-in service.
#pragma once

#include <gmock/gmock.h>

#include "fixtures/deployed_service.hpp"
#include "support/run.hpp"
#include "ym_api/error.hpp"
#include "ym_api/summaries.hpp"

namespace ym_api {

namespace known = stand_in::known;
using stand_in::result;
using test_support::run;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Ids = std::vector<stand_in::Id>;

class Operations : public testing::Test {
protected:
  explicit Operations(stand_in::Options options = {}) : server(options) {
    // Faults mostly last for one request. With retries on, the second try would succeed and hide
    // them.
    test_support::change_deployment(
        [](service::Deployment& deployment) { deployment.timing.retry.max_retries = 0; });
    client = server.sign_in().client;
  }

  static void unconfigure(std::string service::Deployment::*value) {
    test_support::change_deployment(
        [&](service::Deployment& deployment) { (deployment.*value).clear(); });
  }

  void answer_once(std::string pattern, std::string_view json) {
    server.inject(std::move(pattern), result(json), 1);
  }
  void fail_once(std::string pattern, int status) {
    server.inject(std::move(pattern), stand_in::error(status), 1);
  }

  // Throws when the operation fails.
  template <class T>
  static T ok(base::Async<Result<T>> operation) {
    auto outcome = run(std::move(operation));
    if (!outcome) throw std::runtime_error(display_text(outcome.error()));
    if constexpr (!std::is_void_v<T>) return std::move(*outcome);
  }

  // The display text of the operation's error.
  template <class T>
  static std::string failure(base::Async<Result<T>> operation) {
    const auto outcome = run(std::move(operation));
    // A success gives a text of its own, so a comparison with an expected error fails visibly.
    return outcome ? "no failure" : display_text(outcome.error());
  }

  // Declared before the client, so the service outlives it on destruction.
  test_support::DeployedService server;
  YmClient client;
};

template <class List>
Ids ids_of(const List& list) {
  Ids ids;
  for (const auto& item : list) {
    if constexpr (std::is_integral_v<decltype(item.id)>) {
      ids.push_back(item.id);
    } else {
      // std::stoull stops at the first character that is no digit, so "1:7" counts as 1. It throws
      // when the text does not begin with a number.
      ids.push_back(std::stoull(item.id));
    }
  }
  return ids;
}

inline PlaylistKey key_of(stand_in::PlaylistKey key) {
  return {key.owner, key.kind};
}

}  // namespace ym_api
