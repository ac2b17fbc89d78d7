// How long a request may take, and how a read that failed is tried again.
#pragma once

#include <chrono>
#include <cstdint>

namespace service {

struct RetryPolicy {
  std::chrono::milliseconds base_delay{300};  // doubles with each retry
  std::chrono::milliseconds max_delay = std::chrono::seconds(4);
  std::chrono::milliseconds max_retry_after = std::chrono::seconds(30);  // when the server asks
  std::uint32_t max_retries = 2;
};

struct Timing {
  std::chrono::milliseconds timeout = std::chrono::seconds(10);  // of each attempt
  std::chrono::milliseconds download_timeout = std::chrono::seconds(300);
  RetryPolicy retry;
};

}  // namespace service
