/*
 * Decides what becomes of each request around its handling. `pass` first admits it, which records
 * it, picks a fault and waits out the delay, and then acts on that fault with the mutex free. Held
 * requests compare the release count of their admission with the current one. `stop` is final, and
 * must come before anything waits for the handlers to end.
 */
#include "stand_in/server/traffic.hpp"

#include <random>

#include <fnmatch.h>

namespace stand_in {
namespace {

bool matches(std::string_view pattern, const std::string& path) {
  // With no flags, "*" matches slashes too, and "?" and brackets are also special.
  return fnmatch(std::string(pattern).c_str(), path.c_str(), 0) == 0;
}

Fault random_fault(Dice& dice) {
  // None of these waits for `release`, so a random fault does not leave a request held.
  const Fault faults[] = {
      error(500),
      error(503),
      Answer{429, error(429).body, {{"retry-after", "1"}}},
      Answer{200, "<html><body>Back in a moment</body></html>", {{"content-type", "text/html"}}},
      CutBody{},
      Drop{},
  };
  return dice.pick(faults);
}

}  // namespace

Response to_response(Answer answer) {
  Response response{.status = answer.status, .body = share(std::move(answer.body))};
  for (const auto& [name, value] : answer.headers) {
    if (lower_case(name) == "content-type") {
      response.content_type = value;
    } else {
      response.headers.emplace_back(name, value);
    }
  }
  return response;
}

Traffic::Traffic(const Options& options)
    : delay_(options.delay),
      fail_at_random_(options.fail_at_random),
      dice_(std::random_device()()) {}

std::optional<Response> Traffic::pass(const Request& request,
                                      const std::function<Response()>& handle) {
  const auto [fault, releases] = admit(request);
  if (!fault) return handle();
  if (const auto* answer = std::get_if<Answer>(&*fault)) return to_response(*answer);
  if (std::holds_alternative<Drop>(*fault)) return std::nullopt;
  if (std::holds_alternative<LoseAnswer>(*fault)) {
    handle();
    return std::nullopt;
  }
  if (std::holds_alternative<Hold>(*fault)) {
    return hold(releases) ? std::optional(handle()) : std::nullopt;
  }
  Response response = handle();
  // The request has already had its effect here. CutBody returns false at once, which cuts the
  // body; StallBody returns true after a release and false after `stop`.
  response.half_way = [this, stalls = std::holds_alternative<StallBody>(*fault), since = releases] {
    return stalls && hold(since);
  };
  return response;
}

Traffic::Admission Traffic::admit(const Request& request) {
  std::unique_lock lock(mutex_);
  requests_.push_back(request);
  // The count is read before the delay, so a release during the delay also frees this request:
  // admitted at 4, it finds 5 in `hold`, and neither waits nor counts as held.
  Admission admission{take_fault(request.path), releases_};
  if (delay_.count() > 0) changed_.wait_for(lock, delay_, [this] { return stopped_; });
  if (stopped_) admission.fault = Drop{};
  return admission;
}

std::optional<Fault> Traffic::take_fault(const std::string& path) {
  for (auto& [pattern, fault, times] : injections_) {
    // An unlimited fault has no `times`, which does not equal 0. One with 2 serves two requests,
    // then stays in the list but is passed over.
    if (times == 0 || !matches(pattern, path)) continue;
    if (times) --*times;
    return fault;
  }
  if (dice_.chance(fail_at_random_)) return random_fault(dice_);
  return std::nullopt;
}

bool Traffic::hold(int releases) {
  std::unique_lock lock(mutex_);
  if (releases == releases_) ++held_;
  changed_.wait(lock, [&] { return stopped_ || releases != releases_; });
  return !stopped_;
}

void Traffic::stop() {
  const std::lock_guard lock(mutex_);
  stopped_ = true;
  changed_.notify_all();
}

std::vector<Request> Traffic::requests(std::string_view pattern) const {
  const std::lock_guard lock(mutex_);
  std::vector<Request> found;
  for (const Request& request : requests_) {
    if (matches(pattern, request.path)) found.push_back(request);
  }
  return found;
}

void Traffic::clear_requests() {
  const std::lock_guard lock(mutex_);
  requests_.clear();
}

void Traffic::inject(std::string pattern, Fault fault, std::optional<int> times) {
  const std::lock_guard lock(mutex_);
  injections_.push_back({std::move(pattern), std::move(fault), times});
}

void Traffic::clear_faults() {
  {
    const std::lock_guard lock(mutex_);
    injections_.clear();
  }
  // The block above frees the mutex, which `release` locks again. The faults go first, or a
  // request admitted in between could take one and stay held.
  release();
}

std::size_t Traffic::held() const {
  const std::lock_guard lock(mutex_);
  return held_;
}

void Traffic::release() {
  const std::lock_guard lock(mutex_);
  ++releases_;
  held_ = 0;
  changed_.notify_all();
}

void Traffic::set_delay(Milliseconds delay) {
  const std::lock_guard lock(mutex_);
  delay_ = delay;
}

void Traffic::set_fail_at_random(double share) {
  const std::lock_guard lock(mutex_);
  fail_at_random_ = share;
}

}  // namespace stand_in
