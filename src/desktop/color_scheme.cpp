/*
 * Turns the desktop portal's colour setting into SchemeMode values for a sink. The watching
 * function connects to the bus, subscribes to the change signal, asks for the present value and
 * then stays in the bus loop until the doorbell ends it. The answer and the later signals go
 * through the same conversion.
 */
#include "desktop/color_scheme.hpp"

#include <fmt/core.h>

#include "desktop/bus.hpp"

namespace desktop {
namespace {

constexpr BusObject portal{"org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                           "org.freedesktop.portal.Settings"};
constexpr auto changed_signal = "SettingChanged";

void yield(const BusValue& value, const base::Sink<SchemeMode>& sink) {
  const auto* code = std::get_if<std::uint32_t>(&value);
  if (!code) return;
  // 1 gives Dark and 2 gives Light; 0 and numbers from 3 up give None.
  sink(*code == 1 ? SchemeMode::Dark : *code == 2 ? SchemeMode::Light : SchemeMode::None);
}

void watch(const base::SharedDoorbell& doorbell, const base::Sink<SchemeMode>& sink) {
  const auto connected = Bus::connect();
  if (!connected) return;
  Bus& bus = **connected;

  const BusValue group = std::string("org.freedesktop.appearance");
  const BusValue key = std::string("color-scheme");
  const auto rule = fmt::format("type='signal',sender='{}',interface='{}',member='{}'",
                                portal.service, portal.interface, changed_signal);
  // Subscribing comes before reading: a change between the two then still arrives as a signal,
  // where the other order could miss it.
  bus.send(BusMessage::call(bus_daemon, "AddMatch", {rule}));
  bus.call(BusMessage::call(portal, "Read", {group, key}), [&](const BusMessage& answer) {
    if (const auto values = answer.arguments(); !values.empty()) yield(values[0], sink);
  });

  bus.run(*doorbell, [&](const BusMessage& message) {
    if (message.is_call()) {
      return bus.send(message.error_reply("org.freedesktop.DBus.Error.UnknownObject", "No object"));
    }
    const auto values = message.arguments();
    if (message.member() == changed_signal && values.size() == 3 && values[0] == group &&
        values[1] == key) {
      yield(values[2], sink);
    }
  });
}

}  // namespace

base::Connection watch_color_scheme(base::Sink<SchemeMode> sink) {
  return base::run_source("tulvo-scheme", std::move(sink), watch);
}

}  // namespace desktop
