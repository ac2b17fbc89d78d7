// Numbers with their words, in the interface language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace i18n {

struct EnglishForms {
  std::string_view one, other;
};

struct RussianForms {
  std::string_view one, few, many;
};

// "21 tracks", "21 трек"
std::string plural_form(std::uint64_t n, const EnglishForms& english, const RussianForms& russian);
std::string plural_tracks(std::uint64_t n);

// "999", "1.2K", "3,4 млн"
std::string compact_count(std::int64_t n);

// "1.2K likes", "1,2 тыс. лайков"
std::string count_phrase(std::int64_t n, const EnglishForms& english, const RussianForms& russian);

}  // namespace i18n
