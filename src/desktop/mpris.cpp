/*
 * Links the program's threads to the bus thread that serves the media controls. Published states
 * go through a one-place inbox: a publisher stores its state and wakes the thread, which takes it,
 * lets the MPRIS object work out the signals and sends them. Calls from the bus go the other way,
 * through the object into the command outlet.
 */
#include "desktop/mpris.hpp"

#include <mutex>
#include <utility>

#include <unistd.h>

#include "base/background.hpp"
#include "base/log.hpp"
#include "desktop/bus.hpp"
#include "desktop/mpris_object.hpp"

namespace desktop {
namespace {

constexpr auto service_name = "org.mpris.MediaPlayer2.tulvo";
// Asks the bus to refuse at once rather than queue us behind the present owner of the name.
constexpr std::uint32_t do_not_queue = 4;
constexpr std::uint32_t became_owner = 1;

struct Publication {
  NowPlaying now;
  MprisObject::Clock::time_point since;
  bool seeked;
};

// The latest publication that the service's thread has not taken yet.
class Inbox {
public:
  void put(NowPlaying now, bool seeked) {
    const std::lock_guard lock(mutex_);
    // A newer state replaces one not yet taken, but an unannounced seek survives: a put with true
    // followed by one with false still leaves true. The time is read here, so a delay before the
    // thread takes the state does not shift the position.
    latest_ = {std::move(now), MprisObject::Clock::now(), seeked || (latest_ && latest_->seeked)};
  }

  std::optional<Publication> take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(latest_, std::nullopt);
  }

private:
  std::mutex mutex_;
  std::optional<Publication> latest_;
};

void log_unavailable(std::string_view why) {
  base::log("media controls unavailable: {}", why);
}

void request_name(Bus& bus, const std::string& name, std::function<void()> on_refusal) {
  bus.call(BusMessage::call(bus_daemon, "RequestName", {name, do_not_queue}),
           [on_refusal = std::move(on_refusal)](const BusMessage& answer) {
             if (answer.arguments() != BusMessage::Arguments{became_owner}) on_refusal();
           });
}

void serve(const base::Doorbell& doorbell, Inbox& inbox, base::Sink<MediaCommand> commands) {
  const auto connected = Bus::connect();
  if (!connected) return log_unavailable(connected.error());
  Bus& bus = **connected;

  // When another instance holds the plain name, this one asks for a name made unique by its
  // process id, and logs only if that is refused too.
  request_name(bus, service_name, [&] {
    request_name(bus, fmt::format("{}.instance{}", service_name, getpid()),
                 [] { log_unavailable("the bus refused the name"); });
  });

  MprisObject object(std::move(commands));
  const auto answer = [&](const BusMessage& message) {
    if (message.is_call()) bus.send(object.answer(message));
  };
  const auto announce = [&] {
    auto news = inbox.take();
    // Two puts may be taken as one, so a later wake can find the inbox empty.
    if (!news) return;
    for (const auto& signal : object.update(std::move(news->now), news->since, news->seeked)) {
      bus.send(signal);
    }
  };
  bus.run(doorbell, answer, announce);
}

}  // namespace

struct MprisService::Parts {
  std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
  base::Outlet<MediaCommand> commands;
  // Must stay the last member: its initializer copies the two above, which have to exist by then.
  base::BackgroundThread thread{"tulvo-mpris", [inbox = inbox, commands = commands](auto doorbell) {
                                  serve(*doorbell, *inbox, commands);
                                }};
};

MprisService::MprisService() : parts_(std::make_unique<Parts>()) {}

MprisService::~MprisService() = default;

void MprisService::publish(NowPlaying now, bool seeked) {
  parts_->inbox->put(std::move(now), seeked);
  // The state is stored before the wake, so the woken thread finds it.
  parts_->thread.wake();
}

base::Connection MprisService::listen(base::Sink<MediaCommand> sink) {
  return parts_->commands.connect(std::move(sink));
}

}  // namespace desktop
