// Parsing and writing JSON.

#include "base/json.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace base {
namespace {

using namespace std::string_view_literals;
using testing::HasSubstr;
using testing::Not;

// The second `b` replaces the first whole, with no merging, so `x` is gone. `3` and `3.0` stay
// apart as integer and float, and the two long numbers are the lowest signed and the highest
// unsigned 64-bit integers.
TEST(Json, WritesBackWhatItParsedWithSortedKeysAndTheLastOfARepeatedOne) {
  const auto value = parse_json(R"( {"b": {"x": [1]}, "b": {"y": [[], {}]},
      "a": [null, true, "é\n", 3, 3.0, -9223372036854775808, 18446744073709551615]} )");
  EXPECT_EQ(compact_json(value.value()),
            R"({"a":[null,true,"é\n",3,3.0,-9223372036854775808,18446744073709551615],)"
            R"("b":{"y":[[],{}]}})");
}

TEST(Json, RefusesBadTextWithoutQuotingIt) {
  // The `sv` suffix keeps the length, so the text after `\0` reaches the parser; as a C string it
  // would end there and pass for `{}`. `1e999` is well formed but too large for a double.
  for (const auto text : {""sv, "{"sv, "[1,]"sv, "{} secret"sv, "{}\0secret"sv, "[\"secret"sv,
                          "\"secret\xff\""sv, R"("secret\ud800")"sv, "1e999"sv}) {
    const auto value = parse_json(text);
    ASSERT_FALSE(value) << text;
    EXPECT_NE(value.error(), "");
    EXPECT_THAT(value.error(), Not(HasSubstr("secret")));
  }
}

TEST(Json, RefusesNestingDeeperThan128Levels) {
  const auto nested = [](int depth, std::string_view open, char close) {
    std::string text;
    for (int level = 0; level < depth; ++level) text += open;
    return parse_json(text + "0" + std::string(depth, close));
  };
  EXPECT_TRUE(nested(128, "[", ']'));
  EXPECT_FALSE(nested(129, "[", ']'));
  EXPECT_TRUE(nested(128, R"({"a":)", '}'));
  EXPECT_FALSE(nested(129, R"({"a":)", '}'));
  // A parser that recursed once per level without a limit could run out of stack here.
  EXPECT_FALSE(nested(1'000'000, "[", ']'));
}

TEST(Json, OnlyTheNamedKeysOfTheOutermostObjectMustBeUnique) {
  EXPECT_EQ(parse_json_with_unique({"a", "b"}, R"({"b": null, "c": [], "b": 2})"),
            fail("duplicate field `b`"));
  // The inner `a` is repeated below the outermost object, and `c` is not a named key, so both
  // pass.
  EXPECT_TRUE(parse_json_with_unique({"a"}, R"({"a": {"a": 1, "a": 2}, "c": 1, "c": 2})"));
}

TEST(Json, WritesInvalidUtf8AsReplacementCharacters) {
  EXPECT_EQ(compact_json("a\xff"), "\"a\uFFFD\"");
}

TEST(Json, AMemberThatIsNotThereIsNull) {
  const Json object = {{"a", 1}};
  EXPECT_EQ(member(object, "a"), 1);
  EXPECT_TRUE(member(object, "b").is_null());
  // An array that holds the string `a` still has no member `a`.
  EXPECT_TRUE(member(Json::array({"a"}), "a").is_null());
}

}  // namespace
}  // namespace base
