/*
 * Splits texts, lowers the case of UTF-8 letters in place and turns a text into a seed for Dice.
 */
#include "stand_in/tools.hpp"

namespace stand_in {

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t end = std::min(text.find(separator, from), text.size());
    if (end > from) pieces.emplace_back(text.substr(from, end - from));
    from = end + 1;
  }
  return pieces;
}

std::string lower_case(std::string text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] >= 'A' && text[i] <= 'Z') text[i] += 'a' - 'A';
    if (text[i] != '\xd0') continue;
    // U+0400 to U+040F are 0x50 below their small letters, and U+0410 to U+042F are 0x20 below.
    int letter = 0x400 + (text[i + 1] & 0x3f);
    if (letter >= 0x430 || i + 1 == text.size()) continue;
    letter += letter < 0x410 ? 0x50 : 0x20;
    // The lead byte can change too: U+0420, bytes d0 a0, becomes U+0440, bytes d1 80.
    text[i] = static_cast<char>(0xc0 | letter >> 6);
    text[++i] = static_cast<char>(0x80 | (letter & 0x3f));
  }
  return text;
}

std::uint64_t seed_of(std::string_view text) {
  std::uint64_t seed = 0;
  // Each byte is added to the mixed result so far, so the order of the bytes counts. An empty text
  // gives 0.
  for (const unsigned char byte : text) seed = Dice(seed + byte).next();
  return seed;
}

}  // namespace stand_in
