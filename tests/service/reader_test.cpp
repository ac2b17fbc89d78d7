// What the reader takes from a record's declaration.

#include "service/models/reader.hpp"

#include <gtest/gtest.h>

namespace service {
namespace {

using base::Json;

// The name given here is the one that error messages show after "struct", and the flag makes the
// field read "expires_in" instead of "expiresIn".
struct Grant {
  static constexpr auto record_name = "Token";
  static constexpr bool snake_case_keys = true;

  std::optional<std::uint64_t> expires_in;
};

TEST(Reader, ARecordMayKeepItsKeysAndChooseItsName) {
  // Both spellings are present with different values, so the result tells which key was read.
  const Json grant = {{"expires_in", UINT64_MAX}, {"expiresIn", 1}};
  EXPECT_EQ(from_value<Grant>(grant).value().expires_in, UINT64_MAX);
  EXPECT_EQ(from_value<Grant>(Json{{"expires_in", -1}}).error().message,
            "invalid value: integer `-1`, expected u64");
  EXPECT_EQ(from_value<Grant>(nullptr).error().message,
            "invalid type: null, expected struct Token");
}

}  // namespace
}  // namespace service
