// Lenient decoding of the service's answers: a field of an unexpected form is repaired in the
// parsed value, which is then read again, so that one odd field does not cost a whole page.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "service/error.hpp"
#include "service/models/read.hpp"
#include "service/models/repair.hpp"

namespace service {

// The same field in every element of a list counts once.
inline constexpr std::size_t max_repaired_fields = 16;

struct DecodeRepair {
  std::string path;
  std::string message;
  RepairOutcome outcome;

  bool operator==(const DecodeRepair&) const = default;
};

// May be empty. Called from any thread, also from several at once.
using RepairObserver = std::function<void(const DecodeRepair&)>;

template <class T>
struct Decoded {
  T record;
  std::vector<DecodeRepair> repairs;  // in the order in which they were made
};

namespace detail {

// Repairs the value after a failed read, or says why the decoding ends here.
Result<DecodeRepair> next_repair(base::Json& value, ReadError error,
                                 const std::vector<DecodeRepair>& earlier);

}  // namespace detail

// The repairs are made in `value` itself; no attempt copies it.
template <class T>
Result<Decoded<T>> lenient_decode(base::Json&& value) {
  std::vector<DecodeRepair> repairs;
  while (true) {
    auto record = from_value<T>(value);
    if (record) return Decoded<T>{std::move(*record), std::move(repairs)};
    auto repair = detail::next_repair(value, std::move(record.error()), repairs);
    if (!repair) return base::fail(std::move(repair.error()));
    repairs.push_back(std::move(*repair));
  }
}

// The observer hears of the repairs only when the decoding succeeds.
template <class T>
Result<T> decode_response(const RepairObserver& observer, base::Json&& value) {
  auto decoded = lenient_decode<T>(std::move(value));
  if (!decoded) return base::fail(std::move(decoded.error()));
  if (observer) {
    for (const auto& repair : decoded->repairs) observer(repair);
  }
  return std::move(decoded->record);
}

}  // namespace service
