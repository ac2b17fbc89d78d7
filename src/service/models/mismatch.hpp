// Why a value did not read. It is cheap to make, as a choice makes one for every alternative that
// it passes over, and is put into words only when the whole read has failed.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "service/models/error_path.hpp"
#include "service/models/read.hpp"

namespace service::detail {

struct Mismatch {
  enum Kind { WrongType, OutOfRange, TooLong, NoAlternative };

  Kind kind = WrongType;
  const base::Json* value = nullptr;
  std::string_view expected;  // of a choice, its name
  std::optional<IntegerRange> range;
  std::vector<PathSegment> path;  // innermost first: it grows as the readers return

  // Both return false, which is how a reader fails.
  bool set(Kind kind, const base::Json& value, std::string_view expected);
  bool under(PathSegment segment);
};

ReadError read_error(const Mismatch& mismatch);

}  // namespace service::detail
