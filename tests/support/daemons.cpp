/*
 * Starts real daemons as child processes and holds each constructor until its service answers, so
 * that tests need no delays of their own. The commands take their addresses from the environment,
 * so a ThrowAwayHome must exist first; the keyring also needs the bus to be up. Where
 * configuration is needed, it is written while the command is being built, before the process
 * starts. Queries go through the usual command-line clients, as other programs would make them.
 */
#include "support/daemons.hpp"

#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

#include "base/files.hpp"
#include "base/text.hpp"
#include "support/waiting.hpp"

namespace test_support {
namespace {

// The first line that the process writes.
std::string announcement(const Process& process, std::string_view who) {
  // Waiting for the line break keeps a half-written address or number from being read.
  wait_for(who, [&] { return process.output().ends_with('\n'); });
  return std::string(base::trim(process.output()));
}

// One of the variables that ThrowAwayHome sets.
std::string variable(const char* name) {
  const char* value = std::getenv(name);
  if (!value) throw std::runtime_error(fmt::format("{} is not set", name));
  return value;
}

// The bus listens at the address that the environment already names, so clients find it without
// being told the one it prints.
Command bus_command() {
  const std::string configuration = variable("HOME") + "/bus.conf";
  base::replace_file(configuration, fmt::format(R"(
    <busconfig>
      <type>session</type>
      <listen>{}</listen>
      <policy context="default">
        <allow send_destination="*" eavesdrop="true"/>
        <allow eavesdrop="true"/>
        <allow own="*"/>
      </policy>
    </busconfig>)",
                                                variable("DBUS_SESSION_BUS_ADDRESS")));
  return {{"dbus-daemon", "--nofork", "--print-address", "--config-file", configuration}};
}

Command sound_server_command() {
  // `std::size` counts the terminating null, hence the minus one: "unix:/a/b" loses 5 characters
  // and leaves "/a/b".
  const auto socket = variable("PULSE_SERVER").substr(std::size("unix:") - 1);
  // Replaces the whole configuration, so a device set up there earlier is gone.
  base::replace_file(variable("ALSA_CONFIG_PATH"), "pcm.!default { type pulse }\n");
  return {{"pulseaudio", "-n", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1",
           "--disable-shm", "--realtime=no", "--high-priority=no",
           "--load=module-null-sink sink_name=test format=s16le channels=2 norewinds=1 rate=" +
               std::to_string(SoundServer::sample_rate),
           "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket},
          {{"DBUS_SESSION_BUS_ADDRESS", "disabled:"}}};
}

}  // namespace

PrivateBus::PrivateBus() : process(bus_command()) {
  announcement(process, "the bus");
}

bool PrivateBus::has_owner(const std::string& name) const {
  return base::contains(
      output_of({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name}),
      "boolean true");
}

KeyringDaemon::KeyringDaemon(const PrivateBus& bus)
    : process({{"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"},
               {{"XDG_DATA_HOME", data_.path()}, {"XDG_RUNTIME_DIR", data_.path()}},
               "password"}) {
  // Owning the name isn't enough, as the login collection may not be open yet. The query may fail
  // while the daemon starts, so it goes through `execute`, which doesn't throw on a bad status.
  wait_for("the keyring", [&] {
    return bus.has_owner("org.freedesktop.secrets") &&
           base::contains(execute({{"dbus-send", "--session", "--print-reply",
                                    "--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
                                    "org.freedesktop.Secret.Service.ReadAlias", "string:default"}})
                              .output,
                          "/collection/login");
  });
}

std::optional<std::string> KeyringDaemon::secret() const {
  const auto found =
      execute({{"secret-tool", "lookup", "service", "tulvo", "user", "yandex-music"}});
  // Any failure of the command reads as no entry, not only a missing one.
  return found.status == 0 ? std::optional(found.output) : std::nullopt;
}

void KeyringDaemon::store(const std::string& secret) const {
  // The secret goes in as standard input, exactly as given, with no line break added.
  const auto stored = execute({.words = {"secret-tool", "store", "--label=test", "service", "tulvo",
                                         "user", "yandex-music"},
                               .input = secret});
  if (stored.status != 0) throw std::runtime_error("secret-tool failed: " + stored.errors);
}

// The recorder can connect only once the server answers. Its first bytes, silence or not, prove
// that it is listening, so what a test plays afterwards isn't missed.
SoundServer::SoundServer() : process(sound_server_command()) {
  wait_for("the sound server", [] { return execute({{"pactl", "info"}}).status == 0; });
  recorder_.emplace(Command{{"parec", "--device=test.monitor", "--format=s16le", "--channels=2",
                             "--rate=" + std::to_string(sample_rate), "--latency-msec=20"}});
  wait_for("the recorder", [this] { return !recording().empty(); });
}

// Keys do not repeat ("-r"), or a stall between a press and its release would type more.
XServer::XServer(int width, int height)
    : process_({{"Xvfb", "-displayfd", "1", "-noreset", "-r", "-nolisten", "tcp", "-screen", "0",
                 fmt::format("{}x{}x24", width, height)}}) {
  // Xvfb picks a free display and writes its number: "99" makes DISPLAY ":99". As the last member,
  // the variable is restored before the server is killed.
  display_.emplace("DISPLAY", ":" + announcement(process_, "the X server"));
}

}  // namespace test_support
