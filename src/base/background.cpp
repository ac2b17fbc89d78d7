#include "base/background.hpp"

#include <chrono>

#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace base {
namespace {

constexpr std::chrono::milliseconds time_to_stop(250);

}  // namespace

Doorbell::Doorbell() : descriptor_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

Doorbell::~Doorbell() {
  close(descriptor_);
}

void Doorbell::ring() const {
  eventfd_write(descriptor_, 1);
}

bool Doorbell::answer() const {
  eventfd_t rings = 0;
  return eventfd_read(descriptor_, &rings) == 0;
}

void Doorbell::ask_to_stop() {
  stop_ = true;
  ring();
}

BackgroundThread::BackgroundThread(const char* name, std::function<void(SharedDoorbell)> body) {
  std::promise<void> finish;
  finished_ = finish.get_future();
  thread_ = std::thread(
      [name, body = std::move(body), doorbell = doorbell_, finish = std::move(finish)]() mutable {
        pthread_setname_np(pthread_self(), name);
        body(doorbell);
        finish.set_value();
      });
}

BackgroundThread::~BackgroundThread() {
  doorbell_->ask_to_stop();
  finished_.wait_for(time_to_stop) == std::future_status::ready ? thread_.join() : thread_.detach();
}

}  // namespace base
