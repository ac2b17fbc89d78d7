// The colour scheme, from a mock of the desktop portal on a private bus.
#include "desktop/color_scheme.hpp"

#include <csignal>

#include <gmock/gmock.h>

#include "support/daemons.hpp"
#include "support/inbox.hpp"

namespace desktop {
namespace {

using enum SchemeMode;

// Runs python-dbusmock as a child process under the portal's bus name. The process is a member, so
// it has started before the constructor's body waits for it.
class Portal {
public:
  explicit Portal(const test_support::PrivateBus& bus) {
    // `AddMethod` can only reach the mock once it owns the name.
    test_support::wait_for("the portal", [&] { return bus.has_owner(name); });
    // The reply is a variant inside a variant, and the number in it stands for the dark scheme.
    mock("AddMethod('', 'Read', 'ss', 'v', 'ret = dbus.UInt32(1, variant_level=2)')");
  }

  void change(const std::string& key, const std::string& value) const {
    // `value` is spliced in as Python source, so a string has to bring its own quotes.
    mock("EmitSignal('', 'SettingChanged', 'ssv', ['org.freedesktop.appearance', '" + key + "', " +
         value + "])");
  }

private:
  static constexpr auto name = "org.freedesktop.portal.Desktop";
  static constexpr auto path = "/org/freedesktop/portal/desktop";

  static void mock(const std::string& call) {
    // The two last arguments reach the script as `sys.argv[1:]` and name the object, while `call`
    // is appended to the script itself.
    test_support::output_of(
        {"/usr/bin/python3", "-c",
         "import dbus, sys; dbus.Interface(dbus.SessionBus().get_object(*sys.argv[1:]), "
         "'org.freedesktop.DBus.Mock')." +
             call,
         name, path});
  }

  test_support::Process process_{
      {{"/usr/bin/python3", "-m", "dbusmock", name, path, "org.freedesktop.portal.Settings"}}};
};

TEST(ColorScheme, YieldsTheCurrentSchemeAndThenItsChanges) {
  const test_support::PrivateBus bus;
  const Portal portal(bus);
  test_support::Inbox<SchemeMode> inbox;
  const auto connection = watch_color_scheme(inbox.sink());
  // The current scheme has to be in before the signals go out, or the order of the items would not
  // be fixed.
  inbox.await(1);

  // Another key, and then the right key with a string for a number: neither may yield an item.
  portal.change("contrast", "dbus.UInt32(1)");
  portal.change("color-scheme", "'dark'");
  portal.change("color-scheme", "dbus.UInt32(2)");
  portal.change("color-scheme", "dbus.UInt32(0)");
  EXPECT_THAT(inbox.await(3), testing::ElementsAre(Dark, Light, None));
}

TEST(ColorScheme, YieldsNothingWithoutABusOrAPortalAndStopsOnAFrozenBus) {
  test_support::Inbox<SchemeMode> inbox;
  watch_color_scheme(inbox.sink());

  const test_support::PrivateBus bus;
  auto connection = watch_color_scheme(inbox.sink());
  EXPECT_FALSE(bus.has_owner("org.freedesktop.portal.Desktop"));
  // A stopped bus keeps its socket but answers nothing, so starting and ending a watch must both
  // return without a reply.
  bus.process.signal(SIGSTOP);
  connection = watch_color_scheme(inbox.sink());
  connection.reset();
  EXPECT_THAT(inbox.items(), testing::IsEmpty());
}

}  // namespace
}  // namespace desktop
