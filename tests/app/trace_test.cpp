// The trace on standard error.
#include <gmock/gmock.h>

#include "app/fixture/scenario.hpp"
#include "base/text.hpp"
#include "support/environment.hpp"

namespace app {
namespace {

using namespace stand_in;
using namespace testing;

struct TraceTest : Test {
  // Returns what handling the messages writes to standard error. What update_entry returns is
  // dropped, so no work that it asks for is carried out here.
  std::string trace_of(const std::vector<Message>& messages) {
    internal::CaptureStderr();
    for (const auto& message : messages) std::ignore = update_entry(app, message);
    return internal::GetCapturedStderr();
  }

  // Stands above the app so that the variable is set before the app is built. An empty value is
  // enough to turn the trace on.
  test_support::ScopedVariable tracing{"TULVO_TRACE", ""};
  App app;
};

TEST_F(TraceTest, ShowsEachMessageAndThenTheQueue) {
  EXPECT_EQ(trace_of({msg::Navigate{route::Settings{}}}),
            "trace: Navigate(Settings)\ntrace:   now: - | next: \n");

  const std::vector<ym_api::TrackSummary> tracks{
      {"0", "Before"}, {"1", "Song", "Live"}, {"2", "A"}, {"3", "B"}, {"4", "C"}, {"5", "D"}};
  // Playing starts at index 1, so "Before" is not listed. Of the four tracks that follow, only
  // three are named, and "D" is left out.
  const std::string queue = "trace:   now: Song (Live) | next: A / B / C\n";
  EXPECT_THAT(trace_of({msg::PlayTracks{tracks, 1}}),
              AllOf(StartsWith("trace: PlayTracks { 6 tracks, start: 1, shuffle: false }\n"
                               "trace: Player(Play("),
                    EndsWith(queue + queue)));
}

TEST_F(TraceTest, CutsBetweenCharactersAndLeavesOutWhatIsFrequent) {
  std::string text;
  // Each letter takes two bytes in UTF-8, so a cut that counted bytes alone could split one. The
  // 149 letters that remain are 298 whole bytes.
  for (int i = 0; i < 400; ++i) text += "я";
  const auto trace = trace_of({msg::SheetText{text}});
  EXPECT_EQ(trace.substr(0, trace.find('\n')),
            "trace: SheetText(\"" + std::string(base::first_characters(text, 149)));

  // These come so often that they would bury the rest, so not even the queue is printed for them.
  EXPECT_EQ(trace_of({msg::WaveTick{}, msg::ToastTick{}, msg::CoverWanted{}, msg::CoverLoaded{},
                      msg::CoversTick{}, player::msg::Engine{player::event::Position{}}}),
            "");
}

// The whole debug texts, since the cut could hide a secret by luck.
TEST(DebugText, ShowsNoSecretAndNoBytes) {
  const std::string secret = "SECRET";
  const ym_api::Credentials credentials{secret, secret};
  const ym_api::YmClient client{.token = std::make_shared<std::string>(secret)};
  const ym_api::Audio audio{{.mirrors = {secret}}, base::SharedBytes(secret)};
  // Puts the secret in each place where a message can carry one: typed text, a device code,
  // credentials, a client's token, a mirror's address and raw bytes.
  const Message messages[] = {
      msg::sign_in::TokenChanged{secret},
      msg::sign_in::CodeReady{ym_api::DeviceCode{.device_code = secret}},
      msg::sign_in::Polled{ym_api::Granted{credentials}},
      msg::Restored{ym_api::SignedIn{client}},
      msg::Connected{ym_api::SignedIn{client}},
      msg::LanguageSwitched{client},
      player::msg::Fetched{1, audio},
      player::msg::Prefetched{"1", audio},
      msg::CoverLoaded{"url", base::SharedBytes(secret)},
  };
  for (const auto& message : messages) {
    // Wrapped in MenuPick, so a message that shows another one inside it must hide the secret too.
    EXPECT_THAT(Message(msg::MenuPick{message}).debug_text(), Not(HasSubstr(secret)));
  }
}

TEST_F(TraceTest, ShowsNoSignedAddressWhenADownloadFails) {
  // Has an app of its own. The fixture has already set the variable, so this app traces as well.
  test_support::Scenario scenario;
  scenario.sign_in();
  const auto tracks = scenario.open(route::Album{known::album});
  scenario.service.inject("/get-mp3/*", Drop{});
  scenario.service.inject("/direct/*", error(403));
  internal::CaptureStderr();
  scenario.run(msg::PlayTracks{tracks});
  // The "Err(" proves that a failure was traced; without it the other two checks would pass on an
  // empty trace.
  EXPECT_THAT(internal::GetCapturedStderr(),
              AllOf(HasSubstr("Err("), Not(HasSubstr("/get-mp3/")), Not(HasSubstr("/direct/"))));
}

}  // namespace
}  // namespace app
