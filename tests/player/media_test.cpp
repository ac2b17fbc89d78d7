// The media controls as the desktop sees them: playerctl and dbus-send on a private bus.
#include "player/media.hpp"

#include <csignal>

#include <unistd.h>

#include "base/text.hpp"
#include "queue_rig.hpp"
#include "support/daemons.hpp"
#include "support/inbox.hpp"

namespace player {
namespace {

using test_support::execute;
using test_support::wait_for;
using testing::HasSubstr;
using Words = std::vector<std::string>;

const std::string service = "org.mpris.MediaPlayer2.tulvo";

std::string playerctl(Words words) {
  words.insert(words.begin(), {"playerctl", "--player=tulvo"});
  return std::string(base::trim(execute({words}).output));
}

std::string call(const std::string& method, Words arguments = {},
                 const std::string& path = "/org/mpris/MediaPlayer2") {
  arguments.insert(arguments.begin(),
                   {"dbus-send", "--session", "--print-reply", "--dest=" + service, path, method});
  const auto finished = execute({arguments});
  // dbus-send prints replies to its output and errors to stderr; joined, either can be matched by
  // the tests.
  return finished.output + finished.errors;
}

// Asked for directly, as playerctl adds a clock of its own.
Duration position() {
  const auto answer = call("org.freedesktop.DBus.Properties.Get",
                           {"string:org.mpris.MediaPlayer2.Player", "string:Position"});
  // The answer ends in the position in microseconds: int64 42000000 becomes 42,000 ms.
  return Duration(std::stol(answer.substr(answer.rfind(' '))) / 1000);
}

// The members depend on their order: the bus must exist before the controls look for it, and the
// connection, declared last, is destroyed before the controls and the inbox that it joins.
struct Media : testing::Test, QueueRig {
  test_support::PrivateBus bus;
  test_support::Inbox<MediaCommand> inbox;
  MediaControls controls = start_media_controls();
  base::Connection connection = media_stream(controls)(inbox.sink());

  Media() {
    // Calls made before the service owns its name would find no player.
    wait_for("the service", [&] { return bus.has_owner(service); });
  }

  void publish(bool seeked = false) { publish_now_playing(controls, queue, seeked); }
};

TEST_F(Media, ShowsTheTrackItsStateAndAPositionThatAdvances) {
  EXPECT_EQ(playerctl({"status"}), "Stopped");
  auto song = track('a');
  // The id has a colon, which a D-Bus object path cannot hold, and the title a byte that is not
  // UTF-8, which D-Bus strings must be; that byte is expected back as U+FFFD.
  song.id = "12:a/b";
  song.title = "Bad \xFF byte";
  song.version = "Live";
  song.artists = {{"One"}, {"Two"}};
  song.album = {7, "Album"};
  song.cover_uri = "covers.example/%%";
  tell(msg::Append{song});
  publish();
  EXPECT_EQ(
      playerctl({"metadata", "--format",
                 "{{status}}|{{title}}|{{artist}}|{{album}}|{{mpris:artUrl}}|{{mpris:length}}"}),
      "Playing|Bad \uFFFD byte (Live)|One, Two|Album|https://covers.example/400x400|100000000");
  EXPECT_EQ(position(), 0s) << "it stands still while loading";

  load();
  publish();
  // Nothing is published during this wait, so the position has to advance on its own.
  wait_for("the position", [] { return position() > 100ms; });
  reach(42s);
  tell(msg::Toggle{});
  publish();
  EXPECT_EQ(playerctl({"status"}), "Paused");
  EXPECT_EQ(position(), 42s);

  clear_queue(queue);
  publish();
  EXPECT_EQ(playerctl({"status"}), "Stopped");
}

TEST_F(Media, AnnouncesChangesAndSeeksButNotEveryPosition) {
  const test_support::Process monitor(
      {{"dbus-monitor", "--session", "type='signal',path='/org/mpris/MediaPlayer2'"}});
  const auto await = [&](std::string_view text) {
    wait_for(text, [&] { return base::contains(monitor.output(), text); });
  };
  // A connection loses its name when it becomes a monitor, so from this signal on dbus-monitor
  // sees what is published.
  await("NameLost");
  play("a");
  publish();
  await("Song a");
  reach(7s);
  // Published without the seeked flag, the ordinary advance to 7 s must not be announced, whereas
  // the seek to 50 s must appear as 50,000,000 microseconds.
  publish();
  tell(msg::Seek{50s});
  publish(true);
  await("int64 50000000");
  tell(msg::Previous{});
  publish();
  await("int64 0");
  EXPECT_THAT(monitor.output(), testing::Not(HasSubstr("int64 7000000")));
  // The first and the last occurrence coincide only if the title was sent once, so the later
  // publishes must not repeat it.
  EXPECT_EQ(monitor.output().find("Song a"), monitor.output().rfind("Song a"));
}

TEST_F(Media, TurnsCallsIntoCommandsAndRefusesIllTypedOnes) {
  play("a");
  publish();
  const std::string player = "org.mpris.MediaPlayer2.Player";
  const std::string properties = "org.freedesktop.DBus.Properties";
  EXPECT_THAT(call(player + ".Seek", {"string:far"}), HasSubstr("InvalidArgs"));
  EXPECT_THAT(call(player + ".SetPosition"), HasSubstr("InvalidArgs"));
  EXPECT_THAT(call(player + ".Explode"), HasSubstr("UnknownMethod"));
  EXPECT_THAT(call(player + ".Next", {}, "/other"), HasSubstr("UnknownObject"));
  EXPECT_THAT(call(properties + ".Get", {"string:x", "string:y"}), HasSubstr("UnknownProperty"));
  EXPECT_THAT(call(properties + ".Set", {"string:" + player, "string:Rate", "variant:byte:1"}),
              HasSubstr("PropertyReadOnly"));
  // Neither call may yield a command: one names a track that is not current, the other asks for
  // 101 s in a track of 100 s.
  call(player + ".SetPosition", {"objpath:/an/earlier/track", "int64:1"});
  playerctl({"position", "101"});

  for (const char* verb : {"play", "pause", "play-pause", "stop", "next", "previous"}) {
    playerctl({verb});
  }
  for (const char* position : {"30", "5+", "2.5-"}) playerctl({"position", position});
  // Six verbs and three positions make nine commands. A stray one from the calls above would come
  // first and spoil the list. Stop is expected as Pause.
  EXPECT_EQ(base::debug_text(inbox.await(9)),
            "[Play, Pause, Toggle, Pause, Next, Previous, SeekTo(30s), SeekBy(true, 5s), "
            "SeekBy(false, 2.5s)]");
}

TEST_F(Media, DescribesItself) {
  const std::string introspect = "org.freedesktop.DBus.Introspectable.Introspect";
  EXPECT_THAT(call(introspect, {}, "/org"), HasSubstr(R"(<node name="mpris"/>)"));
  EXPECT_THAT(call(introspect),
              testing::AllOf(HasSubstr(R"(<method name="Seek"><arg type="x"/></method>)"),
                             HasSubstr(R"(<property name="Metadata" type="a{sv}")")));
}

TEST_F(Media, ASecondInstanceTakesANameOfItsOwnAndGivesItBack) {
  const std::string second_name = service + ".instance" + std::to_string(getpid());
  auto second = start_media_controls();
  wait_for("the second name", [&] { return bus.has_owner(second_name); });
  // Replacing the controls with an empty value has to give the second name up while the first
  // instance keeps running.
  second = {};
  wait_for("its release", [&] { return !bus.has_owner(second_name); });
}

TEST_F(Media, AFrozenOrDeadBusHoldsNothingUp) {
  play("a");
  // A stopped bus keeps its connections open without answering, and a killed one closes them. Both
  // publishing on the old connection and starting new controls must return; the test has no other
  // condition.
  for (const int signal : {SIGSTOP, SIGKILL}) {
    bus.process.signal(signal);
    publish(true);
    auto late = start_media_controls();
    publish_now_playing(late, queue, true);
  }
}

}  // namespace
}  // namespace player
