// Reading the service's records strictly, and the functions that come with them.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "service/models/account.hpp"
#include "service/models/block_entity.hpp"
#include "service/models/read.hpp"
#include "service/models/search.hpp"
#include "service/models/station.hpp"

namespace service {
namespace {

using base::Json;
using testing::ElementsAre;
using testing::IsEmpty;

// For texts that must read; the tests look at the record itself.
template <class T>
T record(std::string_view text) {
  return from_value<T>(Json::parse(text)).value();
}

// Success becomes "none", so a text that reads unexpectedly shows up as a plain mismatch. The
// signature does not depend on T, which lets one table hold readers of different records.
template <class T>
std::string failure(std::string_view text) {
  const auto result = from_value<T>(Json::parse(text));
  return result ? "none" : result.error().path + ": " + result.error().message;
}

TEST(Records, ReadEveryKindOfFieldByKey) {
  // An id stays the text or the number it was sent as, and the two lengths sit at the ends of the
  // signed 64-bit range. Keys match exactly, so "Version" and "cover_uri" count as unknown and are
  // passed over without setting version or cover_uri.
  const auto track = record<Track>(R"({
    "id": "42", "realId": 42, "title": "", "explicit": false, "available": null,
    "durationMs": 9223372036854775807, "fileSize": -9223372036854775808,
    "r128": {"i": -14, "tp": 0.5}, "regions": ["a", "b"], "major": {}, "fade": null,
    "substituted": {"matchedTrack": {"id": 7}},
    "artists": [{"trailer": {"a": [1.0]}, "decomposed": null}],
    "albums": [{"labels": ["Text", {"name": "Record"}], "volumes": [[], [{"title": "Inner"}]],
                "pager": {"total": 4294967295}}],
    "Version": 1, "cover_uri": 1, "": 1, "zzz": [{}]})");

  EXPECT_EQ(track.id, Id("42"));
  EXPECT_EQ(track.real_id, Id(42));
  EXPECT_EQ(track.title, "");
  EXPECT_EQ(track.explicit_, false);
  EXPECT_EQ(track.duration_ms, INT64_MAX);
  EXPECT_EQ(track.file_size, INT64_MIN);
  // A whole number is accepted where a floating point one is wanted, though not the other way
  // round, as the failures below show.
  EXPECT_EQ(track.r128->i, -14.0);
  EXPECT_EQ(track.r128->tp, 0.5);
  EXPECT_THAT(track.regions, ElementsAre("a", "b"));
  // A list whose key is missing reads as empty.
  EXPECT_THAT(track.disclaimers, IsEmpty());
  // An empty object still makes the field present; null, as for fade, leaves it absent.
  EXPECT_TRUE(track.major);
  EXPECT_FALSE(track.available || track.fade || track.version || track.cover_uri);
  EXPECT_EQ(track.substituted->matched_track->id, Id(7));
  // This field keeps its JSON as it came: 1.0 is not turned into 1.
  EXPECT_EQ(track.artists.at(0).trailer->dump(), R"({"a":[1.0]})");
  EXPECT_FALSE(track.artists.at(0).decomposed);

  const auto& album = track.albums.at(0);
  // A label is either plain text or a record, and the list may mix the two.
  EXPECT_EQ(std::get<std::string>(album.labels.at(0)), "Text");
  EXPECT_EQ(std::get<Label>(album.labels.at(1)).name, "Record");
  EXPECT_EQ(album.volumes.at(1).at(0).title, "Inner");
  EXPECT_EQ(album.pager->total, UINT32_MAX);
}

TEST(Records, ReadAnArrayByPosition) {
  // Elements fill the fields in a fixed order, here id, title, available and artists. A null
  // leaves an optional field absent, and fields beyond the end of the array are treated as
  // missing, so the albums are empty.
  const auto track = record<Track>(R"([42, "Song", null, [[7, null, null, "Singer"]]])");
  EXPECT_EQ(track.id, Id(42));
  EXPECT_EQ(track.title, "Song");
  EXPECT_FALSE(track.available);
  EXPECT_EQ(track.artists.at(0).name, "Singer");
  EXPECT_THAT(track.albums, IsEmpty());
}

TEST(Records, ReadMapsChoicesAndListsOfRawValues) {
  // A title inside the map may itself come by position, as the Russian one does, or as an object
  // with nothing in it.
  const auto genres = record<std::vector<Genre>>(R"([{"titles": {"ru": ["Рок"], "en": {}}}])");
  EXPECT_EQ(genres.at(0).titles.size(), 2);
  EXPECT_EQ(genres.at(0).titles.at("ru").title, "Рок");

  EXPECT_TRUE(std::get<bool>(record<Status>(R"({"hasOptions": true})").has_options.value()));
  // In the list form a null element is kept as an empty entry, so the positions of the others do
  // not shift.
  const auto status = record<Status>(R"({"hasOptions": [null, "a"]})");
  const auto& options = std::get<std::vector<RawJson>>(status.has_options.value());
  EXPECT_FALSE(options.at(0));
  EXPECT_EQ(*options.at(1), "a");
}

TEST(Records, FailWithThePathAndDescriptionOfTheFirstBadValue) {
  // The root is written "." and anything deeper as keys and indexes, such as "[1].albums[0]". In
  // the case with two bad values `available` is reported although `title` comes earlier in the
  // text, so "first" does not mean the order of the text.
  const struct {
    // "Invalid type" stands for a value of the wrong kind and "invalid value" for an integer out
    // of range: 3.0 is the wrong kind for i64, while 9223372036854775808 is one too large.
    // Floating point numbers are written out without an exponent, so 25e-5 is reported as 0.00025.
    std::string (*read)(std::string_view);
    // Where a value may take several forms the path stops at the choice: a bad url within a label
    // is reported as "labels[0]", not as the url's own path. A list may be missing but not null,
    // and an array with more elements than the record has fields is refused for its length.
    std::string_view text;
    std::string_view failure;
  } cases[] = {
      {failure<Track>, "null", ".: invalid type: null, expected struct Track"},
      {failure<std::vector<Track>>, "{}", ".: invalid type: map, expected a sequence"},
      {failure<std::vector<Track>>, R"([{}, {"albums": [{"volumes": [[], [{"title": []}]]}]}])",
       "[1].albums[0].volumes[1][0].title: invalid type: sequence, expected a string"},
      {failure<Track>, R"({"title": 5, "available": "y\"\n"})",
       R"(available: invalid type: string "y\"\n", expected a boolean)"},
      {failure<Track>, R"({"durationMs": 3.0})",
       "durationMs: invalid type: floating point `3.0`, expected i64"},
      {failure<Track>, R"({"durationMs": 1e20})",
       "durationMs: invalid type: floating point `100000000000000000000.0`, expected i64"},
      {failure<Track>, R"({"fileSize": 1.2345678901234568e17})",
       "fileSize: invalid type: floating point `123456789012345680.0`, expected i64"},
      {failure<Track>, R"({"fileSize": -1.5e-7})",
       "fileSize: invalid type: floating point `-0.00000015`, expected i64"},
      {failure<Track>, R"({"fileSize": 25e-5})",
       "fileSize: invalid type: floating point `0.00025`, expected i64"},
      {failure<Track>, R"({"durationMs": 9223372036854775808})",
       "durationMs: invalid value: integer `9223372036854775808`, expected i64"},
      {failure<Track>, R"({"fade": {"inStop": true}})",
       "fade.inStop: invalid type: boolean `true`, expected f64"},
      {failure<Track>, R"({"artists": null})", "artists: invalid type: null, expected a sequence"},
      {failure<Track>, R"({"regions": ["a", null]})",
       "regions[1]: invalid type: null, expected a string"},
      {failure<Track>, R"({"r128": [1, 2, 3, 4]})",
       "r128: invalid length 4, expected fewer elements in array"},
      {failure<Track>, R"({"smartPreviewParams": [1, 2.5, 3]})",
       "smartPreviewParams[1]: invalid type: floating point `2.5`, expected struct Fade"},
      {failure<Track>, R"({"id": 42.0})", "id: data did not match any variant of untagged enum Id"},
      {failure<Album>, R"({"labels": [{"links": [{"url": 5}]}]})",
       "labels[0]: data did not match any variant of untagged enum AlbumLabel"},
      {failure<Status>, R"({"hasOptions": 1})",
       "hasOptions: data did not match any variant of untagged enum FlagOrList"},
      {failure<Search>, R"({"page": -1})", "page: invalid value: integer `-1`, expected u32"},
      {failure<Search>, R"({"page": 4294967296})",
       "page: invalid value: integer `4294967296`, expected u32"},
      {failure<Search>, R"({"clips": 1})",
       "clips: invalid type: integer `1`, expected struct SearchResult"},
      {failure<Dashboard>, R"({"stations": [{"station": {"id": "a:b"}}]})",
       R"(stations[0].station.id: invalid type: string "a:b", expected struct Id)"},
      {failure<std::vector<Genre>>, R"([{"titles": []}])",
       "[0].titles: invalid type: sequence, expected a map"},
      {failure<std::vector<Genre>>, R"([{"titles": {"en": null}}])",
       "[0].titles.en: invalid type: null, expected struct GenreTitle"},
  };
  // The text is printed on a mismatch, since the cases share this one line.
  for (const auto& c : cases) EXPECT_EQ(c.read(c.text), c.failure) << c.text;
}

TEST(Records, CopiesShareNothing) {
  const auto original = record<Track>(R"({"substituted": {"albums": [{"trailer": [1]}]}})");
  // Assigning to a record that already exists tests copy assignment, which copy construction would
  // bypass.
  Track copy;
  copy = original;
  // The change is made two records deep and inside raw JSON. If any level were shared between the
  // copies, the original would show the added 2 as well.
  copy.substituted->albums.at(0).trailer->push_back(2);
  EXPECT_EQ(original.substituted->albums.at(0).trailer->dump(), "[1]");
  EXPECT_EQ(copy.substituted->albums.at(0).trailer->dump(), "[1,2]");
}

TEST(TaggedRecords, TheTypeChoosesTheRecord) {
  // The expected values are empty records that merely name an alternative. A podcast reads as an
  // album, and the match is case-sensitive, so "Track" ends up as Other.
  const std::pair<std::string, BestResult> best_results[] = {
      {"track", Track()},   {"artist", Artist()},     {"album", Album()},
      {"podcast", Album()}, {"playlist", Playlist()}, {"video", Video()},
      {"user", User()},     {"clip", Clip()},         {"Track", Other()},
  };
  for (const auto& [type, expected] : best_results) {
    // An empty object reads as each of these records, which leaves the type alone to decide. The
    // index of the variant is compared, not the contents.
    const auto result = decode_best_result({.type = type, .result = Json::object()});
    EXPECT_EQ(result.value().index(), expected.index()) << type;
  }

  // Here "podcast" is not among the known types and falls to Other, unlike in the best results
  // above.
  const std::pair<std::string, BlockEntityData> entities[] = {
      {"personal-playlist", PersonalPlaylist()},
      {"promotion", Promotion()},
      {"album", Album()},
      {"playlist", Playlist()},
      {"chart-item", ChartItem()},
      {"play-context", PlayContext()},
      {"mix-link", MixLink()},
      {"podcast", Other()},
  };
  for (const auto& [type, expected] : entities) {
    const auto data = decode_block_entity({.type = type, .data = Json::object()});
    EXPECT_EQ(data.value().index(), expected.index()) << type;
  }
}

TEST(TaggedRecords, AValueThatDoesNotReadIsKeptUnrepaired) {
  // The type is optional because an entity may come without one; it is then kept raw, like an
  // entity of unknown type.
  const auto decode = [](std::optional<std::string> type, std::string_view data) {
    return decode_block_entity({.type = type, .data = Json::parse(data)}).value();
  };
  EXPECT_EQ(std::get<Album>(decode("album", R"({"year":2})")).year, 2);
  // 2.0 is no integer, so the album does not read. The decoder then succeeds with the raw value,
  // and the number keeps its ".0".
  EXPECT_EQ(std::get<Other>(decode("album", R"({"year":2.0})")).value->dump(), R"({"year":2.0})");
  EXPECT_EQ(std::get<Other>(decode(std::nullopt, "[1]")).value->dump(), "[1]");
  // With no data at all there is nothing to keep, and that is an error.
  EXPECT_FALSE(decode_block_entity({.type = "album"}));
}

TEST(CoverAddress, TakesTheSizeAndAScheme) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"host/a/%%", "https://host/a/2x2"},  {"//host/%%/%%%", "https://host/2x2/2x2%"},
      {"http://host/%", "http://host/%"},   {"https://host", "https://host"},
      {"ftp://host", "https://ftp://host"}, {"", "https://"},
  };
  for (const auto& [uri, address] : cases) EXPECT_EQ(fill_cover_size(uri, "2x2"), address);
}

TEST(NumericTrackId, IsTheWholeNumberBeforeAColon) {
  // Spaces around the number are dropped, the no-break space included, and one sign is allowed.
  // What follows the colon does not matter.
  const std::pair<std::string_view, std::int64_t> numbers[] = {
      {"12345:678", 12345},
      {"\u00A0 42 :7", 42},
      {"+007", 7},
      {"-7", -7},
      {"9223372036854775807", INT64_MAX},
  };
  for (const auto& [text, id] : numbers) EXPECT_EQ(numeric_track_id(text), id);
  // The last text is one more than INT64_MAX and must fail instead of wrapping round. A second
  // sign, an inner space or a trailing letter fails too.
  for (const auto text : {"", ":5", "+", "+-7", "++7", "1 2", "12a", "9223372036854775808"}) {
    EXPECT_FALSE(numeric_track_id(text)) << text;
  }
}

}  // namespace
}  // namespace service
