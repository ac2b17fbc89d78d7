// A private connection to the session bus, for use on one thread. It never waits for an answer, so
// a frozen bus cannot keep that thread from stopping.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/background.hpp"
#include "base/result.hpp"
#include "desktop/bus_message.hpp"

struct DBusConnection;
struct DBusWatch;

namespace desktop {

inline constexpr BusObject bus_daemon{"org.freedesktop.DBus", "/org/freedesktop/DBus",
                                      "org.freedesktop.DBus"};

class Bus {
public:
  using Handler = std::function<void(const BusMessage&)>;

  static base::Result<std::unique_ptr<Bus>> connect();

  Bus(const Bus&) = delete;
  Bus& operator=(const Bus&) = delete;
  ~Bus();

  void send(const BusMessage& message);
  // The answer is a reply or an error.
  void call(const BusMessage& message, Handler on_answer);

  // Serves until the doorbell asks to stop or the bus goes away. `on_message` gets the calls, which
  // it must answer, and the signals.
  void run(const base::Doorbell& doorbell, Handler on_message,
           const std::function<void()>& on_ring = {});

private:
  explicit Bus(DBusConnection* connection);

  void wait(const base::Doorbell& doorbell);
  void deliver(const BusMessage& message);

  DBusConnection* connection_;
  std::vector<DBusWatch*> watches_;
  std::map<std::uint32_t, Handler> awaited_;  // by the serial of the call
  Handler on_message_;
};

}  // namespace desktop
