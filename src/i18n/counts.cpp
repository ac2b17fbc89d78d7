/*
 * Writes a number with its noun, or a number alone, in English or Russian as ui_russian says. Full
 * and shortened counts choose the noun by the same rule, but a shortened one first limits the
 * number that the rule sees.
 */
#include "i18n/counts.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "i18n/translate.hpp"

namespace i18n {
namespace {

constexpr std::int64_t thousand = 1'000;
constexpr std::int64_t million = 1'000'000;

std::string_view word_for(std::uint64_t n, const EnglishForms& english,
                          const RussianForms& russian) {
  if (!ui_russian) return n == 1 ? english.one : english.other;
  const auto last_digit = n % 10;
  // Holds for 10 to 19 in every hundred: 12 and 112 take the many form, while 21 takes one and 22
  // few.
  const bool teen = n % 100 / 10 == 1;
  if (teen || last_digit == 0 || last_digit > 4) return russian.many;
  return last_digit == 1 ? russian.one : russian.few;
}

// With one decimal, unless that is 0.
std::string in_units(std::int64_t n, std::int64_t unit) {
  std::string text = fmt::format("{:.1f}", static_cast<double>(n) / static_cast<double>(unit));
  // 1500 in thousands gives "1.5", and 2000 gives "2" rather than "2.0".
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  if (ui_russian) std::ranges::replace(text, '.', ',');
  return text;
}

}  // namespace

std::string plural_form(std::uint64_t n, const EnglishForms& english, const RussianForms& russian) {
  return fmt::format("{} {}", n, word_for(n, english, russian));
}

std::string plural_tracks(std::uint64_t n) {
  return plural_form(n, {"track", "tracks"}, {"трек", "трека", "треков"});
}

std::string compact_count(std::int64_t n) {
  if (n < thousand) return std::to_string(n);
  if (n >= million) return in_units(n, million) + (ui_russian ? " млн" : "M");
  // From ten thousand on the rest is cut off, not rounded: 15900 gives 15, and 999999 gives 999
  // rather than 1000.
  const auto thousands = n < 10 * thousand ? in_units(n, thousand) : std::to_string(n / thousand);
  return thousands + (ui_russian ? " тыс." : "K");
}

std::string count_phrase(std::int64_t n, const EnglishForms& english, const RussianForms& russian) {
  // Every shortened number takes the word that a round thousand takes.
  const auto counted = static_cast<std::uint64_t>(std::clamp<std::int64_t>(n, 0, thousand));
  return fmt::format("{} {}", compact_count(n), word_for(counted, english, russian));
}

}  // namespace i18n
