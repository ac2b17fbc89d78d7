/*
 * Drives a libdbus connection from one poll loop. `connect` opens it and sends the greeting; `run`
 * then alternates between dispatching the messages that have arrived and sleeping until the socket
 * or the doorbell stirs. libdbus keeps `watches_` up to date through callbacks and passes messages
 * through a filter to `deliver`, which gives calls and signals to the handler of `run` and answers
 * to the handlers stored by `call`. Those handlers therefore run only inside `run`.
 */
#include "desktop/bus.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include <dbus/dbus.h>
#include <poll.h>

namespace desktop {
namespace {

std::optional<std::string> session_address() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) return address;
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  if (!folder) return std::nullopt;
  // Escaping keeps characters with a meaning in D-Bus addresses out of the path; a space becomes
  // %20.
  const std::unique_ptr<char, decltype(&dbus_free)> escaped(dbus_address_escape_value(folder),
                                                            dbus_free);
  return "unix:path=" + std::string(escaped.get()) + "/bus";
}

pollfd poll_request(DBusWatch* watch) {
  const unsigned flags = dbus_watch_get_flags(watch);
  // poll skips a descriptor of -1 and reports nothing for it, so a disabled watch keeps its place
  // and the indexes in `wait` still match.
  return {dbus_watch_get_enabled(watch) ? dbus_watch_get_unix_fd(watch) : -1,
          static_cast<short>((flags & DBUS_WATCH_READABLE ? POLLIN : 0) |
                             (flags & DBUS_WATCH_WRITABLE ? POLLOUT : 0))};
}

unsigned watch_flags(short events) {
  return (events & POLLIN ? DBUS_WATCH_READABLE : 0) |
         (events & POLLOUT ? DBUS_WATCH_WRITABLE : 0) | (events & POLLERR ? DBUS_WATCH_ERROR : 0) |
         (events & POLLHUP ? DBUS_WATCH_HANGUP : 0);
}

}  // namespace

base::Result<std::unique_ptr<Bus>> Bus::connect() {
  const auto address = session_address();
  if (!address) return base::fail("there is no session bus");
  // Several threads may be the first to use libdbus, whose own lazy start-up is not locked.
  dbus_threads_init_default();
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* connection = dbus_connection_open_private(address->c_str(), &error);
  if (!connection) {
    // Copied first, because `dbus_error_free` releases the message.
    std::string text = error.message;
    dbus_error_free(&error);
    return base::fail(std::move(text));
  }
  // make_unique cannot reach the private constructor. The object must stay at one address, since
  // libdbus holds it as the callbacks' data.
  std::unique_ptr<Bus> bus(new Bus(connection));
  // libdbus's own way of registering would wait for the answer.
  bus->send(BusMessage::call(bus_daemon, "Hello", {}));
  return bus;
}

Bus::Bus(DBusConnection* connection) : connection_(connection) {
  const auto add = [](DBusWatch* watch, void* self) -> dbus_bool_t {
    static_cast<Bus*>(self)->watches_.push_back(watch);
    return true;
  };
  const auto remove = [](DBusWatch* watch, void* self) {
    std::erase(static_cast<Bus*>(self)->watches_, watch);
  };
  const auto filter = [](DBusConnection*, DBusMessage* message, void* self) {
    static_cast<Bus*>(self)->deliver(BusMessage::borrow(message));
    // Ends libdbus's own handling, so it sends no error of its own for a call that nobody answers.
    return DBUS_HANDLER_RESULT_HANDLED;
  };
  // libdbus calls `add` at once for the watches that already exist.
  dbus_connection_set_watch_functions(connection_, add, remove, nullptr, this, nullptr);
  dbus_connection_add_filter(connection_, filter, this, nullptr);
}

Bus::~Bus() {
  // A private connection must be closed before its last reference goes. Closing can call `remove`,
  // which still needs `watches_`.
  dbus_connection_close(connection_);
  dbus_connection_unref(connection_);
}

void Bus::send(const BusMessage& message) {
  dbus_connection_send(connection_, message.get(), nullptr);
}

void Bus::call(const BusMessage& message, Handler on_answer) {
  // Sending comes first because it gives the message its serial. The answer cannot slip by in
  // between, as only `run` dispatches.
  send(message);
  awaited_.emplace(dbus_message_get_serial(message.get()), std::move(on_answer));
}

void Bus::run(const base::Doorbell& doorbell, Handler on_message,
              const std::function<void()>& on_ring) {
  on_message_ = std::move(on_message);
  while (true) {
    // The ring is taken before any work, so one that comes later wakes the next poll.
    const bool rang = doorbell.answer();
    if (doorbell.asked_to_stop() || !dbus_connection_get_is_connected(connection_)) return;
    if (rang && on_ring) on_ring();
    while (dbus_connection_dispatch(connection_) == DBUS_DISPATCH_DATA_REMAINS) continue;
    // Sleep only once libdbus's queue is empty: messages already read from the socket would not
    // wake poll.
    wait(doorbell);
  }
}

void Bus::wait(const base::Doorbell& doorbell) {
  // A copy, because handling a watch can change `watches_` during the loop.
  const std::vector<DBusWatch*> watches = watches_;
  std::vector<pollfd> requests;
  for (DBusWatch* watch : watches) requests.push_back(poll_request(watch));
  // Last, so that request i belongs to watch i. The loop below never reaches it; `run` answers the
  // doorbell on its next round.
  requests.push_back({doorbell.descriptor(), POLLIN});
  poll(requests.data(), requests.size(), -1);
  for (std::size_t i = 0; i < watches.size(); ++i) {
    // Handling one watch can remove another.
    if (requests[i].revents == 0 || std::ranges::count(watches_, watches[i]) == 0) continue;
    dbus_watch_handle(watches[i], watch_flags(requests[i].revents));
  }
}

void Bus::deliver(const BusMessage& message) {
  if (message.is_call() || message.is_signal()) return on_message_(message);
  // Taking the entry out first lets the handler make new calls and ensures that it runs once. An
  // answer without an entry, such as the one to Hello, is dropped.
  if (auto awaited = awaited_.extract(dbus_message_get_reply_serial(message.get()))) {
    awaited.mapped()(message);
  }
}

}  // namespace desktop
