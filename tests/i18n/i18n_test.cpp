/*
 * Compares the texts of the interface in English and in Russian: whole phrases, placeholders,
 * plural forms and shortened counts. Pairs of texts come from in_both(), which runs one callable
 * under each setting of the shared flag ui_russian. The last test instead sets the locale
 * variables and asks which language they choose.
 */
#include <gtest/gtest.h>

#include "i18n/counts.hpp"
#include "i18n/translate.hpp"
#include "support/environment.hpp"

namespace i18n {
namespace {

using Texts = std::pair<std::string, std::string>;

// What `text` gives in English and in Russian.
template <class Text>
Texts in_both(Text text) {
  // Each result is copied into a string before the flag changes. The flag is left at false, as the
  // direct tr_format() calls that follow expect English.
  ui_russian = true;
  std::string russian(text());
  ui_russian = false;
  return {std::string(text()), russian};
}

TEST(Translation, MatchesWholeTextsExactly) {
  EXPECT_EQ(in_both([] { return tr("Home"); }), Texts("Home", "Главная"));
  EXPECT_EQ(in_both([] { return tr("home"); }), Texts("home", "home"));
  EXPECT_EQ(translate("Home "), std::nullopt);
}

TEST(Translation, FillsPlaceholdersInOrderAndNeverFromTheArguments) {
  EXPECT_EQ(in_both([] {
              return tr_format("Playing {} like “{}”", {"{}", "Home"});
            }),
            Texts("Playing {} like “Home”", "Играем {} в духе «Home»"));
  EXPECT_EQ(tr_format("{} h {} min", {"1"}), "1 h  min");
  EXPECT_EQ(tr_format("{} min", {"1", "2"}), "1 min");
}

TEST(Counts, ChooseThePluralForm) {
  // Russian picks the form by the last digits: 21 goes with 1 and 22 with 4, but 11 and 112 go
  // with 5.
  const std::pair<int, Texts> cases[] = {
      {0, {"0 tracks", "0 треков"}},    {1, {"1 track", "1 трек"}},
      {4, {"4 tracks", "4 трека"}},     {5, {"5 tracks", "5 треков"}},
      {11, {"11 tracks", "11 треков"}}, {21, {"21 tracks", "21 трек"}},
      {22, {"22 tracks", "22 трека"}},  {112, {"112 tracks", "112 треков"}},
  };
  for (const auto& [n, texts] : cases) {
    EXPECT_EQ(in_both([n = n] { return plural_tracks(n); }), texts);
  }
}

TEST(Counts, ShortenLargeNumbers) {
  // Ties are expected to go to the even digit, 1250 to 1.2K and 1750 to 1.8K. 999,999 stays at
  // 999K instead of turning into 1000K.
  const std::pair<int, Texts> cases[] = {
      {-1, {"-1 likes", "-1 лайков"}},
      {1, {"1 like", "1 лайк"}},
      {991, {"991 likes", "991 лайк"}},
      {1001, {"1K likes", "1 тыс. лайков"}},
      {1050, {"1.1K likes", "1,1 тыс. лайков"}},
      {1250, {"1.2K likes", "1,2 тыс. лайков"}},
      {1750, {"1.8K likes", "1,8 тыс. лайков"}},
      {9999, {"10K likes", "10 тыс. лайков"}},
      {999'999, {"999K likes", "999 тыс. лайков"}},
      {1'234'567, {"1.2M likes", "1,2 млн лайков"}},
  };
  for (const auto& [n, texts] : cases) {
    const auto likes = [n = n] {
      return count_phrase(n, {"like", "likes"}, {"лайк", "лайка", "лайков"});
    };
    EXPECT_EQ(in_both(likes), texts);
  }
}

TEST(Locale, OnlyTheMostPreferredOneCounts) {
  // The first entry of LANGUAGE outranks LANG, which counts when LANGUAGE is empty. The language
  // code must match whole, so "rus" is not Russian.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"", "ru_RU.UTF-8", true}, {"", "RU", true},         {"", "ru-UA", true},
      {"", "rus", false},        {"ru:en", "en_US", true}, {"uk_UA:ru", "ru_RU", false},
      {"", "", false},
  };
  for (const auto& [language, lang, russian] : cases) {
    const test_support::ScopedVariable first("LANGUAGE", language), last("LANG", lang);
    EXPECT_EQ(prefers_russian(), russian) << language << " / " << lang;
  }
}

}  // namespace
}  // namespace i18n
