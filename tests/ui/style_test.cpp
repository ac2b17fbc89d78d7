// The embedded assets, the colours that are computed, and the small shared widgets.
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "style/assets.hpp"
#include "support/screen.hpp"
#include "ui/vocabulary.hpp"
#include "ui/widgets/cover.hpp"
#include "ui/widgets/time_text.hpp"

namespace ui {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;
using testing::EndsWith;

// Checks the embedded fonts and icons, the colours that are computed rather than listed, and the
// small widgets that pages share. This helper packs a colour into 0xRRGGBB, rounding each
// component and leaving out alpha, so that computed colours can be compared with literals. Widgets
// are drawn alone on a small screen of their own, without the application's window, and judged by
// the colours, texts or messages they give.
std::uint32_t hex(Color color) {
  const auto byte = [](float component) {
    return static_cast<std::uint32_t>(std::lround(component * 255));
  };
  return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

TEST(Assets, FontsAndWindowIconAreEmbeddedWhole) {
  ASSERT_EQ(font_files().size(), 4u);
  // A TrueType font starts with these four bytes. The sv suffix keeps the zeros; a plain literal
  // would end at the first one and match anything.
  for (const std::string_view font : font_files()) EXPECT_TRUE(font.starts_with("\0\1\0\0"sv));
  EXPECT_TRUE(window_icon_png().starts_with("\x89PNG"));
  // A PNG closes with the IEND chunk and its checksum, so matching both ends shows that the image
  // was not cut short.
  EXPECT_TRUE(window_icon_png().ends_with("IEND\xAE\x42\x60\x82"));
}

TEST(Assets, EveryIconHasItsOwnDrawingAndThreeAreFilled) {
  std::set<std::string> drawings;
  std::set<UiIcon> filled;
  // Relies on ChevronDown being the last icon and on the values running from 0 without gaps. An
  // icon added after it would go unchecked until this bound is moved.
  for (int value = 0; value <= static_cast<int>(UiIcon::ChevronDown); ++value) {
    const std::string svg(icon_svg(UiIcon(value)));
    EXPECT_THAT(svg, EndsWith("</svg>\n")) << value;
    EXPECT_TRUE(drawings.insert(svg).second) << value;
    // Outlined drawings say fill="none", so one without it counts as filled. The set sorts by enum
    // value, which is the order the final check expects.
    if (svg.find("fill=\"none\"") == std::string::npos) filled.insert(UiIcon(value));
  }
  EXPECT_THAT(filled, testing::ElementsAre(UiIcon::Play, UiIcon::Pause, UiIcon::HeartFilled));
}

TEST(Styles, ThePrimaryButtonMovesTowardsTheTextWhenHoveredAndTheBackgroundWhenPressed) {
  const auto fill_of = [](const BoxStyle& box) { return hex(std::get<Color>(box.background)); };
  const ButtonStyle light = primary_button(theme_palette(Theme::Light));
  const ButtonStyle dark = primary_button(theme_palette(Theme::Dark));
  // In the light theme hovering darkens the fill and pressing lightens it; in the dark theme it is
  // the other way round.
  EXPECT_EQ(fill_of(light.hovered), 0x986209u);
  EXPECT_EQ(fill_of(light.pressed), 0xB17C22u);
  EXPECT_EQ(fill_of(dark.hovered), 0xF0B954u);
  EXPECT_EQ(fill_of(dark.pressed), 0xD7A03Bu);
}

TEST(Styles, APlaceholderRunsThroughThePlainAverageOfItsHues) {
  // The middle stop has the plain average of the two hues, not the middle of the shorter way round
  // the circle: 350 and 10 give 180, a cyan, instead of 0, a red. Hues outside the circle wrap
  // only after averaging: -160 and 400 average 120, a green, while the outer stops use 200 and 40.
  const struct {
    float first, second;
    std::uint32_t stops[3];
  } cases[] = {
      {350, 10, {0xE05269, 0x2A6F6F, 0x391E18}},
      {100, 260, {0x81E052, 0x2A6F6F, 0x231839}},
      {-160, 400, {0x52B1E0, 0x2A6F2A, 0x392E18}},
  };
  for (const auto& [first, second, stops] : cases) {
    const auto gradient = std::get<Gradient>(cover_placeholder_style(first, second, 0).background);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(hex(gradient.stops[i].color), stops[i]) << first << ", stop " << i;
  }
}

TEST(Styles, AnIconButtonKeepsTheColourOfItsStateUnderThePointer) {
  const AppPalette& palette = theme_palette(Theme::Dark);
  // Only the plain icon button brightens under the pointer. A toggle keeps the colour that tells
  // on from off, and an action button the one that tells available from unavailable.
  const struct {
    Element button;
    Color resting;
    Color hovered;
  } cases[] = {
      {toggle_icon_button(palette, UiIcon::Shuffle, true, msg::Back{}), palette.accent,
       palette.accent},
      {toggle_icon_button(palette, UiIcon::Shuffle, false, msg::Back{}), palette.text_muted,
       palette.text_muted},
      {action_icon_button(palette, UiIcon::Shuffle, true, msg::Back{}), palette.text, palette.text},
      {action_icon_button(palette, UiIcon::Shuffle, false, msg::Back{}),
       with_alpha(palette.text_muted, 0.45f), with_alpha(palette.text_muted, 0.45f)},
      {icon_button(palette, UiIcon::Shuffle, msg::Back{}), palette.text_muted, palette.text},
  };
  const std::string_view shuffle = icon_svg(UiIcon::Shuffle);
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    test_support::Screen<app::Message> screen(cases[index].button);
    EXPECT_EQ(screen.icon(shuffle).color, cases[index].resting) << index;
    // The button is drawn from the top left corner, so this point lies on it.
    screen.hover({10, 10});
    EXPECT_EQ(screen.icon(shuffle).color, cases[index].hovered) << index;
  }
}

TEST(TimeText, DropsFractionsAndShowsHoursOnlyFromOneHourOn) {
  // A negative time is shown as zero, 59.9 seconds are cut and not rounded up to a minute, and
  // hours are not folded into days. 3725 seconds are 3600 + 120 + 5, hence "1:02:05".
  const std::pair<std::chrono::duration<double>, const char*> cases[] = {
      {-5s, "0:00"},    {59.9s, "0:59"},    {65s, "1:05"},
      {3599s, "59:59"}, {3725s, "1:02:05"}, {30h, "30:00:00"}};
  for (const auto& [time, expected] : cases) EXPECT_EQ(time_text(time), expected);
}

TEST(Covers, EachKindOfItemSeedsItsHuesInItsOwnWay) {
  const auto hues = [](const auto& item) {
    const Cover cover = cover_of(item, small_cover);
    return std::pair(cover.hues.first, cover.hues.second);
  };
  // The numbers pin the seeds down: changing how one is computed would recolour the placeholders
  // of existing items. An artist with id 0 still gets two different hues.
  EXPECT_THAT(hues(ym_api::AlbumSummary{.id = 1}), testing::Pair(47, 221));
  EXPECT_THAT(hues(ym_api::ArtistSummary{.id = 0}), testing::Pair(59, 17));
  EXPECT_THAT(hues(ym_api::PlaylistSummary{.id = {1, 3}}), testing::Pair(200, 50));
}

TEST(Covers, AreAskedForOnlyWhenMissingAndNearTheVisibleArea) {
  app::CoverCache covers;
  app::cover_loaded(covers, "loaded", base::SharedBytes("bytes"));
  const auto view = [&](std::optional<std::string> url) {
    return cover_view(covers, {url}, 40, 6);
  };
  // Of the three covers at the top only "near" both has an address and is not loaded yet. The
  // space keeps "far" out of reach until the scroll by 1200 brings it close, and "near" is not
  // asked for a second time.
  test_support::Screen<app::Message> screen(scrollable(column(
      {view("loaded"), view(std::nullopt), view("near"), space().height(2000), view("far")})));
  const auto wanted = [](const std::vector<app::Message>& messages) {
    std::vector<std::string> urls;
    for (const auto& message : messages) urls.push_back(message.get_if<msg::CoverWanted>()->url);
    return urls;
  };
  EXPECT_THAT(wanted(screen.messages()), testing::ElementsAre("near"));
  EXPECT_THAT(wanted(screen.scroll({10, 10}, 1200)), testing::ElementsAre("far"));
}

}  // namespace
}  // namespace ui
