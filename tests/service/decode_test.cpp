// Lenient decoding: what is repaired, what is left alone, and when it gives up.

#include "service/models/decode.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "service/models/error_path.hpp"
#include "service/models/genre.hpp"
#include "service/models/search.hpp"

namespace service {
namespace {

using base::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using enum RepairOutcome;
using Tracks = std::vector<Track>;

// Decodes a list of tracks that hold each of `values` at `field`, and gives what became of those.
std::pair<std::string, std::vector<RepairOutcome>> repaired(const std::string& field,
                                                            std::string_view values) {
  const Json::json_pointer pointer(field);
  Json answer;
  // Writing through the pointer creates what lies on the way, so "/albums/0/pager/total" makes an
  // array with one object in it.
  for (const auto& value : Json::parse(values)) answer.emplace_back()[pointer] = value;

  const auto decoded = lenient_decode<Tracks>(std::move(answer)).value();

  Json after;
  // NOLINTNEXTLINE(bugprone-use-after-move): the repairs are made in `answer` itself.
  for (const auto& track : answer) after.push_back(track.at(pointer));
  std::vector<RepairOutcome> outcomes;
  for (const auto& repair : decoded.repairs) outcomes.push_back(repair.outcome);
  return {after.dump(), outcomes};
}

template <class T>
std::string refusal(Json answer) {
  // The observer fails the test when called: repairs made before a refusal must not be reported.
  const auto decoded =
      decode_response<T>([](const DecodeRepair&) { ADD_FAILURE(); }, std::move(answer));
  if (decoded) return "none";
  EXPECT_EQ(decoded.error().kind, ApiError::InvalidResponse);
  return decoded.error().text;
}

TEST(LenientDecode, RepairsAFieldInEveryElementAndLeavesWhatReads) {
  // A whole float becomes an integer, and what still doesn't fit becomes null. For the pager's
  // total, -1.0 is first coerced to -1 and then nulled as negative, hence two outcomes. The limits
  // differ by field: 4294967296 is too large for that total, while durationMs takes the whole
  // signed 64-bit range.
  const struct {
    std::string field;
    std::string_view before;
    std::string after;
    // One entry can cover several elements: the strings "2" and "4" are nulled together, and
    // `true` needs a second repair. In [1, 2.5, 3.0] the one entry is Nulled, although 3.0 becomes
    // 3.
    std::vector<RepairOutcome> outcomes;
  } cases[] = {
      {"/durationMs", "[1, null]", "[1,null]", {}},
      {"/durationMs", "[1, 215000.0, -3.0, -0.0, -2]", "[1,215000,-3,0,-2]", {Coerced}},
      {"/durationMs", "[1, 2.5, 3.0]", "[1,null,3]", {Nulled}},
      {"/durationMs",
       "[-9223372036854775808.0, 9223372036854775808.0, -1e300]",
       "[-9223372036854775808,null,null]",
       {Nulled}},
      {"/durationMs", "[-1, 9223372036854775808, 2]", "[-1,null,2]", {Nulled}},
      {"/durationMs", R"([1, "2", true, "4"])", "[1,null,null,null]", {Nulled, Nulled}},
      {"/id", R"([1, "2", 3.5])", R"([1,"2",null])", {Nulled}},
      {"/id", R"([1, "2", 18446744073709551615])", R"([1,"2",null])", {Nulled}},
      {"/albums/0/pager/total", "[0, -1, 4294967296, 7]", "[0,null,null,7]", {Nulled}},
      {"/albums/0/pager/total", "[5, -1.0]", "[5,null]", {Coerced, Nulled}},
      {"/title", R"(["a", 1, -2])", R"(["a",null,null])", {Nulled}},
      {"/title", "[3.0]", "[null]", {Coerced, Nulled}},
      {"/r128", "[{}, [1, 2, 3]]", "[{},null]", {Nulled}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(repaired(c.field, c.before), std::pair(c.after, c.outcomes)) << c.before;
  }
}

TEST(LenientDecode, TellsTheObserverOfEachRepairInOrder) {
  const auto answer =
      Json::parse(R"({"year": 1999.0, "volumes": [[{}], [{"id": 1, "title": 2}]]})");
  std::vector<DecodeRepair> seen;

  // Decoding changes the value it is given, so it gets a copy; the same answer is decoded again
  // below.
  const auto album =
      decode_response<Album>([&](const auto& repair) { seen.push_back(repair); }, Json(answer));

  EXPECT_EQ(album.value().year, 1999);
  EXPECT_EQ(album->volumes.at(1).at(0).id, Id(1));
  // Paths keep their indices here, and the order is that of the repairs: the title comes first
  // although `year` stands first in the text.
  EXPECT_THAT(
      seen, ElementsAre(DecodeRepair{"volumes[1][0].title",
                                     "invalid type: integer `2`, expected a string", Nulled},
                        DecodeRepair{"year", "invalid type: floating point `1999.0`, expected i64",
                                     Coerced}));
  // An empty observer is allowed.
  EXPECT_TRUE(decode_response<Album>({}, Json(answer)));
}

TEST(LenientDecode, RefusesWhatNullCannotMend) {
  EXPECT_EQ(refusal<Tracks>(nullptr), "invalid type: null, expected a sequence");
  EXPECT_EQ(refusal<Album>(5), "invalid type: integer `5`, expected struct Album");
  // The string is nulled first, and a track can't be null either, so the message speaks of null
  // and not of "x".
  EXPECT_EQ(refusal<Tracks>(Json::parse(R"([{}, "x"])")),
            "[1]: invalid type: null, expected struct Track");
  // The key holds a dot, so its path reads like two keys, pt and BR. The message is still the
  // original one about the integer, not one about null.
  EXPECT_EQ(refusal<std::vector<Genre>>(Json::parse(R"([{"titles": {"pt.BR": {"title": 1}}}])")),
            "[0].titles.pt.BR.title: invalid type: integer `1`, expected a string");
}

TEST(LenientDecode, GivesUpAtTheSeventeenthField) {
  Json tracks = Json::array({Json::object(), Json::object()});
  for (const auto key :
       {"available", "best", "canPublish", "chart", "coverUri", "error", "explicit", "fade",
        "filename", "major", "ogImage", "playerId", "pubDate", "r128", "state", "title"}) {
    tracks[0][key] = 1;
  }
  // `title` is already among the sixteen fields, so this makes a seventeenth repair but no new
  // field.
  tracks[1]["title"] = true;
  EXPECT_EQ(lenient_decode<Tracks>(Json(tracks)).value().repairs.size(), 17);

  // This is the seventeenth distinct field, and now the whole answer is refused, although each
  // repair alone would have worked.
  tracks[1]["version"] = 1;
  EXPECT_EQ(refusal<Tracks>(tracks),
            "gave up after repairing 16 distinct mistyped fields; last was [1].version: "
            "invalid type: integer `1`, expected a string");
}

TEST(LenientDecode, ReachesTheBottomOfTheDeepestAnswerThatParses) {
  std::string text = R"({"durationMs": 1.0})";
  // The innermost object is the first level, so the loop adds one fewer than the limit. The only
  // value to repair lies at the very bottom.
  for (int depth = 1; depth < base::max_json_depth; ++depth) {
    text.insert(0, R"({"substituted":)");
    text += '}';
  }
  const auto decoded = lenient_decode<Track>(base::parse_json(text).value());
  EXPECT_EQ(decoded.value().repairs.size(), 1);
}

TEST(ErrorPath, SplitsIntoKeysAndIndices) {
  const auto index = [](std::uint64_t value) { return PathSegment(value); };
  EXPECT_THAT(split_error_path("."), IsEmpty());
  EXPECT_THAT(
      split_error_path("[2].volumes[0][13].id"),
      ElementsAre(index(2), PathSegment("volumes"), index(0), index(13), PathSegment("id")));
  // Brackets that hold no unsigned 64-bit number yield no segment: x, -1, the empty pair and
  // 18446744073709551616 vanish, while +1 reads as 1.
  EXPECT_THAT(split_error_path("a[x][[+1][-1][][18446744073709551616]"),
              ElementsAre(PathSegment("a"), index(1)));

  // Without indices, the same field of different elements gets the same path: [0].title and
  // [1].title both become title.
  EXPECT_EQ(index_free_path("[2].volumes[0][13].id"), "volumes.id");
  EXPECT_EQ(index_free_path("[3]"), "");
}

}  // namespace
}  // namespace service
