// Parses any bytes as lyrics, and checks what the views rely on.

#include <algorithm>
#include <cstdlib>

#include "base/text.hpp"
#include "ym_api/lrc.hpp"

namespace {

using ym_api::LyricLine;

// Aborts by itself instead of using `assert`, which vanishes when NDEBUG is defined. The abort is
// what the fuzzer reports.
void require(bool condition) {
  if (!condition) std::abort();
}

void check(const std::vector<LyricLine>& lines) {
  // An empty time sorts before any other, so this alone would let untimed lines precede timed
  // ones. The first check in the loop rules that mixture out.
  require(std::ranges::is_sorted(lines, {}, &LyricLine::at));
  for (const auto& line : lines) {
    require(line.at.has_value() == lines.front().at.has_value());
    require(!line.at || line.at->count() >= 0);
    require(line.text == base::valid_utf8(line.text));
    require(line.text.find_first_of("\r\n") == line.text.npos);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check(ym_api::parse_lrc(text));
  check(ym_api::parse_plain_lyrics(text));
  return 0;
}
