/*
 * Each thread seeds a generator of its own at its first draw, and later draws, for numbers and
 * characters alike, advance that one state without a lock.
 */
#include "base/random.hpp"

#include <random>
#include <string_view>

namespace base {
namespace {

std::mt19937_64 seeded_generator() {
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device()};
  return std::mt19937_64(seed);
}

}  // namespace

std::uint64_t random_up_to(std::uint64_t greatest) {
  thread_local auto generator = seeded_generator();
  return std::uniform_int_distribution<std::uint64_t>(0, greatest)(generator);
}

std::string random_alphanumeric(std::size_t count) {
  constexpr std::string_view alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string text(count, ' ');
  // The upper bound is included, so the 62 characters need indexes from 0 to 61.
  for (char& character : text) character = alphabet[random_up_to(alphabet.size() - 1)];
  return text;
}

}  // namespace base
