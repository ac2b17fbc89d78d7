// The keyring client against a real keyring daemon.
#include "desktop/keyring.hpp"

#include <csignal>
#include <stdexcept>

#include <gmock/gmock.h>

#include "support/daemons.hpp"
#include "support/run.hpp"

namespace desktop {
namespace {

using test_support::KeyringDaemon;
using test_support::run;

constexpr KeyringEntry entry{.service = "tulvo", .user = "yandex-music"};

// Each call has to report an error; a `read_secret` that gave an empty success here would pass for
// "nothing stored".
void expect_every_call_to_fail() {
  EXPECT_FALSE(read_secret(entry));
  EXPECT_FALSE(write_secret(entry, "new"));
  EXPECT_FALSE(delete_secret(entry));
}

// Gives each test a bus of its own with no keyring on it. A test starts the daemon itself, which
// lets it choose when, or whether, there is one.
class Keyring : public testing::Test {
protected:
  test_support::PrivateBus bus;
};

TEST_F(Keyring, WritesReadsAndDeletesOneEntry) {
  const KeyringDaemon keyring(bus);
  // Differs from `entry` in the user alone, so it shows that both attributes select the entry.
  const KeyringEntry other{.service = "tulvo", .user = "someone else"};
  ASSERT_TRUE(write_secret(other, "theirs"));
  EXPECT_EQ(read_secret(entry).value(), std::nullopt);
  // Deleting what is not there counts as success.
  EXPECT_TRUE(delete_secret(entry));

  ASSERT_TRUE(write_secret(entry, "first"));
  ASSERT_TRUE(write_secret(entry, "второй"));
  EXPECT_EQ(read_secret(entry).value(), "второй");
  EXPECT_EQ(keyring.secret(), "второй");

  EXPECT_TRUE(delete_secret(entry));
  EXPECT_EQ(keyring.secret(), std::nullopt);
  EXPECT_EQ(read_secret(other).value(), "theirs");
}

TEST_F(Keyring, TakesOverAnEntryThatAnotherProgramStored) {
  const KeyringDaemon keyring(bus);
  keyring.store("theirs");
  EXPECT_EQ(read_secret(entry).value(), "theirs");
  ASSERT_TRUE(write_secret(entry, "ours"));
  // The search goes by service alone and `--all` lists each match, so a second item left beside
  // the new one would show up as `theirs`.
  EXPECT_THAT(test_support::output_of({"secret-tool", "search", "--all", "service", "tulvo"}),
              testing::AllOf(testing::HasSubstr("ours"), Not(testing::HasSubstr("theirs"))));
}

TEST_F(Keyring, ThatStaysLockedFailsEveryCall) {
  const KeyringDaemon keyring(bus);
  keyring.store("kept");
  test_support::output_of({"dbus-send", "--session", "--print-reply",
                           "--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
                           "org.freedesktop.Secret.Service.Lock",
                           "array:objpath:/org/freedesktop/secrets/collection/login"});
  expect_every_call_to_fail();
  // Creating an entry is tried as well as replacing the stored one.
  EXPECT_FALSE(write_secret({.service = "tulvo", .user = "someone new"}, "new"));
}

TEST_F(Keyring, ThatIsMissingFailsEveryCallUntilItStarts) {
  expect_every_call_to_fail();
  const KeyringDaemon keyring(bus);
  EXPECT_TRUE(write_secret(entry, "late"));
}

TEST_F(Keyring, ThatIsFrozenDoesNotHoldUpTheExit) {
  // In this style the child runs the test binary afresh up to `EXPECT_EXIT`, instead of going on
  // as a fork that has only the calling thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child exits without removing its temporary folders.
  const test_support::TempFolder leftovers;
  // Set in the parent before the child starts, so the child inherits it from its first moment.
  const test_support::ScopedVariable temporary("TMPDIR", leftovers.path());
  const auto exit_during_a_call = [this] {
    const KeyringDaemon keyring(bus);
    keyring.process.signal(SIGSTOP);
    // Holds back the exit until the task is running, so that it cannot come before the task has
    // begun.
    std::promise<void> calling;
    test_support::start(keyring_task([&] {
      calling.set_value();
      delete_secret(entry);
      // Reached only if the call returns in spite of the frozen daemon. The child then dies of a
      // signal and not with code 0, so a pass means that the call was still pending.
      std::abort();
      return base::Result<void>();
    }));
    calling.get_future().wait();
    // Runs the exit handlers but no destructors of locals, so the daemon stays frozen throughout.
    std::exit(0);
  };
  EXPECT_EXIT(exit_during_a_call(), testing::ExitedWithCode(0), "");
}

TEST(KeyringWithoutABus, FailsEveryCall) {
  expect_every_call_to_fail();
}

TEST(KeyringTask, ThatThrowsFailsAndLetsTheNextRun) {
  // The exception comes back as an error with a fixed text, which does not include its own
  // message.
  EXPECT_EQ(
      run(keyring_task([]() -> base::Result<void> { throw std::logic_error("bug"); })).error(),
      "keychain task panicked");
  EXPECT_TRUE(run(keyring_task([] { return base::Result<void>(); })));
}

}  // namespace
}  // namespace desktop
