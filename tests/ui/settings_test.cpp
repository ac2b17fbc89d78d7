// The settings page.
#include "ui/pages.hpp"

namespace ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SettingsPage = PageTest;

// Checks the settings page in two ways: which message each control sends, and how the account is
// put into words. Clicks leave the settings unchanged, so one drawing serves the whole table of
// controls.
TEST_F(SettingsPage, EveryControlButTheChosenChipSendsItsChange) {
  open(app::route::Settings{});
  const std::pair<const char*, const char*> cases[] = {
      {"Data saver", "SetQuality(DataSaver)"},  {"Light", "SetAppearance(Light)"},
      {"Русский", "SetLanguage(Russian)"},      {"English", "SetLanguage(English)"},
      {"Clear cover cache", "ClearCoverCache"}, {"Sign out", "SignOut(Asked)"},
  };
  for (const auto& [control, message] : cases) EXPECT_THAT(click(control), ElementsAre(message));
  // "Best" is the quality already chosen, and choosing it again sends nothing.
  EXPECT_THAT(click("Best"), IsEmpty());

  app.settings.quality = ym_api::Quality::Balanced;
  show();
  EXPECT_TRUE(screen.shows("Up to 192 kbps. About 40% less data."));
}

TEST_F(SettingsPage, ThePlanNamesItsEndOnlyWhenThatIsADate) {
  const auto shows_plan = [&](bool has_plus, const char* end, const char* line) {
    app.session = app::phase::SignedIn{.account = {.has_plus = has_plus, .subscription_end = end}};
    open(app::route::Settings{});
    return screen.shows(line);
  };
  EXPECT_TRUE(shows_plan(true, "2026-03-05T10:00:00Z", "Yandex Plus until 5 March 2026"));
  EXPECT_TRUE(
      shows_plan(false, "2026-03-05", "No Plus subscription. Tracks play as 30-second previews."));
  // These break the date in different ways: a month outside 1 to 12, a missing zero, wrong
  // separators, letters. The last two have the right length only. shows() compares whole texts, so
  // a leftover "until" would fail.
  for (const char* garbled : {"2026-13-05", "2026-00-05", "2026-3-5", "2026/03/05", "2026-03-xx",
                              "----------", "9999999999"}) {
    EXPECT_TRUE(shows_plan(true, garbled, "Yandex Plus")) << garbled;
  }
  i18n::ui_russian = true;
  EXPECT_TRUE(shows_plan(true, "2026-12-31", "Яндекс Плюс до 31 декабря 2026"));
}

}  // namespace
}  // namespace ui
