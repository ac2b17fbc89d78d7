// Opening web pages, with a launcher that only writes down how it was started.
#include <chrono>
#include <csignal>
#include <optional>
#include <sstream>

#include <gmock/gmock.h>

#include "app/fixture/scenario.hpp"
#include "base/files.hpp"
#include "desktop/url_opener.hpp"
#include "support/environment.hpp"
#include "support/run.hpp"
#include "support/waiting.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using test_support::wait_until;

// `PATH` holds nothing but the temporary folder, so the launchers that can be found there are
// those that a test installs.
struct BrowserTest : Test {
  // A launcher that writes down how it was started, then does `ending`.
  void install(const std::string& name, const std::string& ending = "") {
    // `printf` repeats its format for each argument, giving one line each for the process id, the
    // arguments and a closing "end". That last line shows that the record is complete.
    const auto script =
        "#!/bin/sh\nprintf '%s\\n' $$ \"$@\" end > " + folder / "started" + "\n" + ending;
    ASSERT_TRUE(base::replace_file(folder / name, script));
    fs::permissions(folder / name, fs::perms::owner_all);
  }

  // Waits until the launcher has ended and been reaped.
  std::vector<std::string> arguments() {
    const auto record = [&] { return base::read_file(folder / "started").value_or(""); };
    test_support::wait_for("the launcher", [&] { return record().ends_with("end\n"); });
    std::istringstream lines(record());
    std::vector<std::string> words;
    for (std::string line; std::getline(lines, line);) words.push_back(line);
    // Signal 0 only asks whether the process exists. One that has ended but has not been waited
    // for still does, so this passes once the launcher is reaped.
    EXPECT_TRUE(wait_until([&] { return kill(std::stoi(words[0]), 0) != 0; })) << "a zombie";
    // Otherwise the next call could read this record again.
    fs::remove(folder / "started");
    return {words.begin() + 1, words.end() - 1};
  }

  test_support::TempFolder folder;
  // Declared after `folder`, whose path it needs; being destroyed first, it also puts `PATH` back
  // before the folder goes.
  test_support::ScopedVariable path{"PATH", folder.path()};
};

TEST_F(BrowserTest, PassesAWebAddressAsOneArgument) {
  const std::string url = "HTTPS://example.org/?a=$(id);b='`x`'&c=*";
  install("gio");
  EXPECT_TRUE(desktop::open_url(url));
  EXPECT_THAT(arguments(), ElementsAre("open", url));
  // `gio` is still installed, so the missing "open" shows that `xdg-open` is preferred when both
  // exist.
  install("xdg-open");
  EXPECT_TRUE(desktop::open_url(url));
  EXPECT_THAT(arguments(), ElementsAre(url));
}

TEST_F(BrowserTest, RefusesEveryOtherAddress) {
  // With a launcher present, a refusal can only come from the address itself.
  install("xdg-open");
  for (const auto* url : {"", "--help", "/bin/sh", "file:///etc/passwd", "javascript:alert(1)",
                          "httpx://a", " https://a", "https://a --flag", "https://a\nb"}) {
    EXPECT_FALSE(desktop::open_url(url)) << url;
  }
}

TEST_F(BrowserTest, OpensTheSignInPageAndAClipOrSaysThatItCouldNot) {
  test_support::Scenario app;
  const msg::OpenClip clip{{.id = 12345, .title = "Tide"}};
  app.boot();
  app.send(clip);
  EXPECT_EQ(app.toast(), "Couldn't open your browser.");

  install("xdg-open");
  app.send(clip);
  EXPECT_EQ(app.toast(), "Opening “Tide” in your browser");
  EXPECT_THAT(arguments(), ElementsAre(app.service.site_url() + "/video?ids=12345"));

  app.send(msg::sign_in::CodeReady{ym_api::DeviceCode{.verification_url = "https://a/device"}});
  app.send(msg::sign_in::OpenPage{});
  EXPECT_THAT(arguments(), ElementsAre("https://a/device"));
}

// A launcher that is still running when the patience runs out counts as a success. The last case
// therefore reports no error, although its script exits with 3 a second later.
TEST_F(BrowserTest, ALauncherThatSoonEndsWithAFailingStatusHasNotOpenedThePage) {
  using namespace std::chrono_literals;
  const struct {
    const char* ending;
    std::chrono::milliseconds patience;
    std::optional<std::string> error;
  } cases[] = {
      {"exit 0", desktop::launcher_patience, std::nullopt},
      {"exit 3", desktop::launcher_patience, "xdg-open: ended with status 3"},
      {"kill -KILL $$", desktop::launcher_patience, "xdg-open: ended by signal 9"},
      {"/bin/sleep 1; exit 3", 100ms, std::nullopt},
  };
  for (const auto& [ending, patience, error] : cases) {
    install("xdg-open", ending);
    auto launch = desktop::open_url("https://example.org", patience);
    ASSERT_TRUE(launch);
    const auto opened = test_support::run(std::move(*launch));
    EXPECT_EQ(opened ? std::nullopt : std::optional(opened.error()), error) << ending;
    // Called for its waiting: the launcher has to be gone and its record removed before the next
    // case installs another script.
    arguments();
  }
}

TEST_F(BrowserTest, SaysSoWhenTheLauncherFindsNoBrowserButNotForACodeThatIsGone) {
  using namespace std::chrono_literals;
  test_support::Scenario app;
  app.boot();
  install("xdg-open", "exit 3");
  internal::CaptureStderr();
  app.send(msg::OpenClip{{.id = 12345, .title = "Tide"}});
  // The launcher has started but its status is not in yet, so the hopeful message comes first and
  // is replaced after `settle`.
  EXPECT_EQ(app.toast(), "Opening “Tide” in your browser");
  app.settle();
  EXPECT_EQ(app.toast(), "Couldn't open your browser.");
  EXPECT_THAT(internal::GetCapturedStderr(),
              HasSubstr("open clip: xdg-open: ended with status 3\n"));

  // Looks the screen up afresh on each call, since messages may replace the state; `std::get`
  // throws when the session is not in the sign-in phase.
  const auto screen = [&]() -> SignInScreen& {
    return std::get<phase::SignIn>(app.state().session).screen;
  };
  const msg::sign_in::CodeReady ready{
      ym_api::DeviceCode{.verification_url = "https://a/device", .expires_in = 5min}};
  app.send(ready);
  app.run(msg::sign_in::OpenPage{});
  EXPECT_EQ(screen().error, "Couldn't open your browser. Go to https://a/device yourself.");
  // The code stays valid after the failure, so the user can still type the address by hand.
  EXPECT_TRUE(std::holds_alternative<PendingCode>(screen().phase));

  // Nothing settles between these messages, so the launcher's failure belongs to the cancelled
  // code and arrives while the second one is shown. It may not put an error on that screen.
  app.send(msg::sign_in::OpenPage{});
  app.send(msg::sign_in::Cancel{});
  app.send(ready);
  app.settle();
  EXPECT_EQ(screen().error, std::nullopt);
}

}  // namespace
}  // namespace app
