// What reading a long list of tracks into records costs, beside parsing its text.

#include <climits>

#include <fmt/format.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include "report.hpp"
#include "service/models/catalogue.hpp"
#include "service/models/decode.hpp"

namespace {

using base::Json;
using Tracks = std::vector<service::Track>;

constexpr int track_count = 10'000;
// Odd, so that the median is the middle one of nine runs.
constexpr int runs = 9;

Json artist(int id) {
  return {{"id", id},
          {"name", fmt::format("Исполнитель {}", id)},
          {"various", false},
          {"composer", false},
          {"available", true},
          {"cover",
           {{"type", "from-artist-photos"},
            {"uri", fmt::format("images.example/get-music-content/{0}/5f2c91ab.p.{0}/%%", id)},
            {"prefix", fmt::format("5f2c91ab.p.{}/", id)}}},
          {"genres", Json::array()},
          {"disclaimers", Json::array()}};
}

// An album's artist is its id divided by 4, which matches what `track` chooses: track 50,000,000
// is on album 4,166,666, whose artist is 1,041,666, and 50,000,000 / 48 gives the same.
Json album(int id, const std::string& cover) {
  return {{"id", id},
          {"title", fmt::format("The Album Number {}", id)},
          {"metaType", "music"},
          {"year", 1970 + id % 50},
          {"releaseDate", "2019-03-29T00:00:00+03:00"},
          {"coverUri", cover},
          {"ogImage", cover},
          {"genre", "indie"},
          {"trackCount", 12},
          {"likesCount", id % 9000},
          {"recent", false},
          {"veryImportant", false},
          {"artists", Json::array({artist(id / 4)})},
          {"labels", Json::array({{{"id", id % 300}, {"name", "Northern Lights Records"}}})},
          {"available", true},
          {"availableForPremiumUsers", true},
          {"availableForOptions", Json::array({"bookmate"})},
          {"availableForMobile", true},
          {"availablePartially", false},
          {"bests", {id * 12, id * 12 + 3}},
          {"disclaimers", Json::array()},
          {"trackPosition", {{"volume", 1}, {"index", id % 12}}}};
}

// Integer division makes neighbours share: 12 tracks in a row have one album and 48 have one
// artist, so names and ids repeat as they do in a real library. Durations run from 120,000 to
// 299,999 ms.
Json track(int id) {
  const auto cover = fmt::format("images.example/get-music-content/{0}/8d41e07c.a.{0}-1/%%", id);
  return {{"id", std::to_string(id)},
          {"realId", std::to_string(id)},
          {"title", fmt::format("Песня номер {}", id)},
          {"major", {{"id", 123}, {"name", "NORTHERN_LIGHTS"}}},
          {"available", true},
          {"availableForPremiumUsers", true},
          {"availableFullWithoutPermission", false},
          {"availableForOptions", Json::array({"bookmate"})},
          {"disclaimers", Json::array()},
          {"storageDir", ""},
          {"durationMs", 120'000 + id % 180'000},
          {"fileSize", 0},
          {"r128", {{"i", -9.42}, {"tp", 0.37}}},
          {"fade", {{"inStart", 0.3}, {"inStop", 1.4}, {"outStart", 201.6}, {"outStop", 208.1}}},
          {"previewDurationMs", 30'000},
          {"artists", Json::array({artist(id / 48)})},
          {"albums", Json::array({album(id / 12, cover)})},
          {"coverUri", cover},
          {"ogImage", cover},
          {"derivedColors",
           {{"average", "#6B5B4E"},
            {"waveText", "#E5D3C3"},
            {"miniPlayer", "#B8A08A"},
            {"accent", "#D9B493"}}},
          {"lyricsAvailable", true},
          {"lyricsInfo", {{"hasAvailableSyncLyrics", true}, {"hasAvailableTextLyrics", true}}},
          {"type", "music"},
          {"rememberPosition", false},
          {"trackSharingFlag", "COVER_ONLY"},
          {"trackSource", "OWN"}};
}

// The ids count up from 50,000,000, so a shorter list is the beginning of a longer one and the two
// differ in length alone.
Json tracks(int count) {
  Json list;
  for (int index = 0; index < count; ++index) list.push_back(track(50'000'000 + index));
  return list;
}

// In the last track, so that every failed attempt reads nearly everything first.
Json with_three_mistyped_fields(Json list) {
  // A floating-point number where the other tracks have an integer. The dump writes it as
  // 215000.0, so the difference survives into the text. The next two put strings in place of a
  // boolean and a number.
  list.back()["durationMs"] = 215000.0;
  list.back()["available"] = "true";
  list.back()["albums"][0]["year"] = "2019";
  return list;
}

// Both are for one answer, however many were timed together.
struct Cost {
  double parsing_ms;
  double reading_ms;
};

// Releasing the values and the records is not timed.
Cost cost_of(const std::string& text, int answers = 1) {
  // Declared outside the two timed functions, so that what they make lives until `cost_of`
  // returns.
  std::vector<Json> values;
  std::vector<Tracks> records;
  // A large allocation makes the allocator merge what the run before has freed, outside the timing.
  std::string settle = text;
  // Nothing reads the copy, so without this the compiler could remove it along with its
  // allocation.
  bench::DoNotOptimize(settle);

  const auto parse = [&] {
    for (int count = 0; count < answers; ++count) values.push_back(base::parse_json(text).value());
  };
  const auto read = [&] {
    for (auto& value : values) {
      // Moves each value out, so reading works once for each parse, and `value()` makes a failed
      // decode end the run instead of being timed as a quick one.
      records.push_back(service::decode_response<Tracks>({}, std::move(value)).value());
    }
  };
  // Reading needs the values that parsing has stored. Braces evaluate their items from left to
  // right, so this order is guaranteed; as arguments of a plain function call it would not be.
  return {bench::cpu_ms(1, parse) / answers, bench::cpu_ms(1, read) / answers};
}

}  // namespace

int main() {
  // The heap keeps its pages: the price of a page fault differs too much between machines.
  mallopt(M_MMAP_MAX, 0);
  // With separate mappings turned off above, large blocks come from the heap too, and with this
  // threshold freed memory at its top is not given back. Both have to be set before the first
  // large allocation.
  mallopt(M_TRIM_THRESHOLD, INT_MAX);

  const auto clean_text = tracks(track_count).dump();
  const auto mistyped_text = with_three_mistyped_fields(tracks(track_count)).dump();
  // 1,000 tracks, the smaller size for the growth figure.
  const auto short_text = tracks(track_count / 10).dump();

  std::vector<double> parsing, reading, repairing, growth;
  for (int run = 0; run < runs; ++run) {
    const auto clean = cost_of(clean_text);
    const auto mistyped = cost_of(mistyped_text);
    // Ten of them, since one alone would have the advantage of fitting into the processor's cache.
    const auto tenth = cost_of(short_text, 10);
    // The one figure in milliseconds, which depends on the machine. The other three are ratios
    // within a single run, so a slow moment tends to fall on both sides of the division.
    parsing.push_back(clean.parsing_ms);
    reading.push_back(clean.reading_ms / clean.parsing_ms);
    repairing.push_back(mistyped.reading_ms / mistyped.parsing_ms);
    // The ten short answers hold 10,000 tracks in all, and their cost is divided by ten. If the
    // time grows in proportion to the length, this gives 10; the target of 12 leaves a fifth for
    // anything beyond that.
    growth.push_back(clean.reading_ms / tenth.reading_ms);
  }

  using bench::median;
  bench::report("parsing 10,000 tracks", median(parsing), "ms");
  bench::report("reading them into records, against parsing", median(reading), "x", 1);
  bench::report("reading them with three mistyped fields, against parsing", median(repairing), "x",
                3);
  bench::report("reading 10,000 tracks, against 1,000", median(growth), "x", 12);
}
