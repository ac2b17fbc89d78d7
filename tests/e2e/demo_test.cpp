// scripts/demo needs nothing of the user's, and leaves nothing behind.
#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>

#include "e2e/fixture.hpp"
#include "e2e/places.hpp"

namespace e2e {
namespace {

using namespace test_support;

class Demo : public ProgramTest {
protected:
  // A background job ignores SIGINT, and a shell cannot catch what was ignored when it started.
  Command command() const {
    return {{"env", "--default-signal", DEMO, BUILD_FOLDER, "--track-length", "10"},
            {{"HOME", home_.path()}, {"TMPDIR", temporary_.path()}}};
  }

  void expect_nothing_left() const {
    EXPECT_EQ(kill(-program->id(), 0), -1) << "a process of the script's group still runs";
    for (const TempFolder* folder : {&home_, &temporary_}) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder->path())) {
        ADD_FAILURE() << "left behind: " << entry;
      }
    }
  }

private:
  TempFolder home_;
  TempFolder temporary_;
};

TEST_F(Demo, SignsInByItselfAndEndsWithTheWindow) {
  start(command());
  await({"Restored(SignedOut)"});
  click(place::get_code);
  await({"HomeLoaded(Ok"});
  click(place::play_my_wave);
  await({"Engine(Loaded("});
  quit();
  expect_nothing_left();
}

TEST_F(Demo, LeavesNothingWhenInterrupted) {
  const struct {
    int signal;
    bool to_group;  // as a terminal sends it
  } interruptions[] = {{SIGINT, true}, {SIGHUP, true}, {SIGTERM, false}};
  for (const auto& [signal, to_group] : interruptions) {
    SCOPED_TRACE(signal);
    launch(command());
    await({"Restored(SignedOut)"});
    kill(to_group ? -program->id() : program->id(), signal);
    EXPECT_EQ(program->wait(), 128 + signal);
    expect_nothing_left();
  }
}

}  // namespace
}  // namespace e2e
