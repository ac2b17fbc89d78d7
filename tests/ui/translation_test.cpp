// The sources and the Russian table must agree: a text missing from it would silently stay English.
#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files.hpp"
#include "i18n/translate.hpp"

namespace ui {
namespace {

const std::filesystem::path sources = TULVO_SOURCES;

struct Literal {
  std::string text;
  bool translated;  // it is the first argument of `tr` or `tr_format`
};

// Adjacent literals are joined, as the compiler joins them.
std::vector<Literal> literals_in(const std::filesystem::path& file) {
  static const std::regex token(
      R"re(//.*|'(\\.|[^'\\])'|(\btr(_format)?\(\s*)?"((\\.|[^"\\])*)"\s*)re");
  const std::string code = base::read_file(file).value();
  std::vector<Literal> literals;
  std::ptrdiff_t last_end = -1;
  for (std::sregex_iterator match(code.begin(), code.end(), token), end; match != end; ++match) {
    if (!(*match)[4].matched) continue;
    if (match->position() != last_end) literals.push_back({"", (*match)[2].matched});
    literals.back().text += match->str(4);
    last_end = match->position() + match->length();
  }
  return literals;
}

std::vector<Literal> literals_of_the_interface() {
  std::vector<Literal> all = literals_in(sources / "ym_api/labels.cpp");
  std::erase_if(all, [](const Literal& literal) { return !i18n::translate(literal.text); });
  for (const char* folder : {"player", "style", "app", "ui"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources / folder)) {
      if (entry.path().extension() != ".cpp") continue;
      std::ranges::move(literals_in(entry.path()), std::back_inserter(all));
    }
  }
  return all;
}

// Menu entries and toasts reach `tr` through a variable, so whatever reads like a phrase counts
// too.
TEST(Russian, EveryFixedTextHasItsValueWithAsManyPlaceholders) {
  const std::regex phrase("^(“|[A-Z][a-z']* )");
  for (const auto& [text, translated] : literals_of_the_interface()) {
    if (!translated && !std::regex_search(text, phrase)) continue;
    const auto russian = i18n::translate(text);
    EXPECT_TRUE(russian) << text;
    EXPECT_EQ(std::ranges::count(russian.value_or(text), '{'), std::ranges::count(text, '{'))
        << text;
  }
}

// This catches the single word that was changed on its way to `tr`.
TEST(Russian, EveryKeyOfTheTableIsInUse) {
  std::set<std::string> used;
  for (const Literal& literal : literals_of_the_interface()) used.insert(literal.text);
  std::size_t keys = 0;
  for (const Literal& literal : literals_in(sources / "i18n/russian.cpp")) {
    if (!i18n::translate(literal.text)) continue;
    ++keys;
    EXPECT_TRUE(used.contains(literal.text)) << literal.text;
  }
  EXPECT_GT(keys, 0u);
}

}  // namespace
}  // namespace ui
