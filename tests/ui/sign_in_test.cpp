// The sign-in screen.
#include <cmath>

#include "ui/widgets/qr_code.hpp"
#include "ui/window.hpp"

namespace ui {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Tests the sign-in screen by moving its state through the phases by hand: asking for a code,
// requesting it, waiting for confirmation, or using a token instead. `state` refers into
// `app.session`, which is put into the sign-in phase before each test body runs, so a test must
// not give the session another phase while it uses `state`. The QR code's correction level is read
// from the modules themselves.
class SignInView : public WindowTest {
protected:
  // Puts a fresh waiting phase in place of whatever was there. The returned reference is valid
  // only until the phase is replaced again.
  app::PendingCode& wait_for(std::string code, std::string address) {
    auto& pending = state.phase.emplace<app::PendingCode>();
    pending.code = {
        .user_code = std::move(code), .verification_url = std::move(address), .expires_in = 5min};
    return pending;
  }

  app::SignInScreen& state = app.session.emplace<app::phase::SignIn>().screen;
};

TEST_F(SignInView, AsksForOneCodeAtATime) {
  state.error = "It went wrong";
  show();
  EXPECT_EQ(screen.text("It went wrong").color, palette().danger);
  EXPECT_THAT(click("Get sign-in code"), ElementsAre("SignIn(GetCode)"));

  state.phase = app::SignInScreen::Requesting{};
  show();
  EXPECT_THAT(click("Getting a code…"), IsEmpty());
}

TEST_F(SignInView, ShowsTheCodeAndTheAddressInTheirReadableForms) {
  const struct {
    const char *code, *shown_code, *address, *instruction;
  } cases[] = {
      {"abcd1234", "abcd 1234", "https://example.org/device//", "Open example.org/device"},
      {"abc1234", "abc1234", "http://example.org", "Open example.org"},
      {"abc-1234", "abc-1234", "example.org/https://", "Open example.org/https:"},
      {"абвг", "абвг", "", "Open "},
  };
  for (const auto& [code, shown_code, address, instruction] : cases) {
    wait_for(code, address);
    show();
    EXPECT_TRUE(screen.shows(shown_code)) << code;
    EXPECT_TRUE(screen.shows(instruction)) << address;
  }
}

TEST_F(SignInView, EveryStepIsWithinReachInTheSmallestWindow) {
  app::PendingCode& pending = wait_for("abcd1234", "https://example.org");
  // The code lasts five minutes, so 295 seconds later 300 - 295 = 5 remain, shown as "0:05".
  pending.now += 295s;
  show_in(smallest_window);
  EXPECT_FALSE(screen.text("Waiting for confirmation · code expires in 0:05").cut);
  EXPECT_THAT(click("Open in browser"), ElementsAre("SignIn(OpenPage)"));
  EXPECT_THAT(click("Copy code"), ElementsAre("SignIn(CopyCode)"));
  EXPECT_THAT(click("Cancel"), ElementsAre("SignIn(Cancel)"));

  pending.copied_at = pending.now;
  show();
  EXPECT_TRUE(screen.shows("Copied"));
}

TEST_F(SignInView, AnAddressTooLongForAQrCodeLeavesThePlaceholder) {
  wait_for("abcd1234", "https://example.org");
  show();
  EXPECT_TRUE(screen.shows("Scan to open the sign-in page"));

  // Five thousand bytes exceed what the largest QR code can hold, so no code can be drawn.
  wait_for("abcd1234", std::string(5000, 'w'));
  show();
  EXPECT_TRUE(screen.shows("A QR code appears with your sign-in code"));
}

// The error-correction level as a reader finds it: the level's two bits, masked by 10, are the
// first two modules of row 8.
char qr_level(const base::SharedList<bool>& modules) {
  // The modules are one flat list, row by row, of a square: 441 modules make a side of 21, and row
  // 8 then starts at 168.
  const auto side = static_cast<std::size_t>(std::lround(std::sqrt(modules.size())));
  const auto row_8 = modules.items().begin() + static_cast<std::ptrdiff_t>(8 * side);
  // Two bits give 0 to 3, which index the letters in the order of their codes. Level M is 00 and
  // is stored masked as 10; removing the mask gives 0, the letter M.
  const unsigned level = (unsigned{row_8[0]} << 1 | unsigned{row_8[1]}) ^ 0b10U;
  return "MLHQ"[level];
}

TEST(QrCode, CorrectsErrorsAtLevelMEvenWhereAHigherLevelWouldFit) {
  for (const char* address :
       {"https://example.org", "https://ya.ru/device", "http://127.0.0.1:40123/authorize?code=a"}) {
    EXPECT_EQ(qr_level(qr_modules(address)), 'M') << address;
  }
}

TEST_F(SignInView, ATokenIsNeverShownAndABlankOneIsNotSent) {
  show();
  EXPECT_THAT(click("Sign in with an existing token instead"), ElementsAre("SignIn(ToggleToken)"));

  state.show_token = true;
  const std::pair<const char*, Texts> cases[] = {{"  ", {}}, {"secret", {"SignIn(UseToken)"}}};
  for (const auto& [token, sent] : cases) {
    state.token = token;
    show();
    EXPECT_FALSE(screen.shows(token));
    screen.surface().focus("token");
    // Typing only reports the change and leaves `state.token` alone, so Enter and the button are
    // still judged by the token set above. Two spaces count as blank and send nothing.
    EXPECT_THAT(debug_texts(screen.type("other")), ElementsAre(StartsWith("SignIn(TokenChanged(")));
    EXPECT_EQ(debug_texts(screen.press_enter()), sent);
    EXPECT_EQ(click("Sign in"), sent);
  }
}

}  // namespace
}  // namespace ui
