// What every request passes through: it is recorded and delayed, and meets its fault.
#pragma once

#include <condition_variable>
#include <mutex>

#include "stand_in/server/listener.hpp"
#include "stand_in/service.hpp"

namespace stand_in {

Response to_response(Answer answer);

// Safe on any thread. Service describes the members that it passes on.
class Traffic {
public:
  explicit Traffic(const Options& options);

  // Blocks for the delay, and for as long as the request is held.
  std::optional<Response> pass(const Request& request, const std::function<Response()>& handle);
  // Ends every wait, now and later.
  void stop();

  std::vector<Request> requests(std::string_view pattern) const;
  void clear_requests();
  void inject(std::string pattern, Fault fault, std::optional<int> times);
  void clear_faults();
  std::size_t held() const;
  void release();
  void set_delay(Milliseconds delay);
  void set_fail_at_random(double share);

private:
  struct Injection {
    std::string pattern;
    Fault fault;
    std::optional<int> times;
  };
  struct Admission {
    std::optional<Fault> fault;
    int releases = 0;
  };

  Admission admit(const Request& request);
  std::optional<Fault> take_fault(const std::string& path);
  // Waits for the first release since the request's admission. False when stopped instead.
  bool hold(int releases);

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Request> requests_;
  std::vector<Injection> injections_;
  Milliseconds delay_;
  double fail_at_random_;
  Dice dice_;
  std::size_t held_ = 0;
  int releases_ = 0;
  bool stopped_ = false;
};

}  // namespace stand_in
