#include "service/models/decode.hpp"

#include <set>

#include <fmt/core.h>

#include "service/models/error_path.hpp"

namespace service::detail {

Result<DecodeRepair> next_repair(base::Json& value, ReadError error,
                                 const std::vector<DecodeRepair>& earlier) {
  if (error.path == root_path) return fail(ApiError::InvalidResponse, std::move(error.message));

  std::set fields{index_free_path(error.path)};
  for (const auto& repair : earlier) fields.insert(index_free_path(repair.path));
  if (fields.size() > max_repaired_fields) {
    return fail(ApiError::InvalidResponse,
                fmt::format("gave up after repairing {} distinct mistyped fields; last was {}: {}",
                            max_repaired_fields, error.path, error.message));
  }

  const auto outcome = repair_at_path(value, error.path, error.range);
  if (outcome == RepairOutcome::Unchanged) {
    return fail(ApiError::InvalidResponse, fmt::format("{}: {}", error.path, error.message));
  }
  return DecodeRepair{std::move(error.path), std::move(error.message), outcome};
}

}  // namespace service::detail
