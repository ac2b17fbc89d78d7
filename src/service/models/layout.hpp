// A record's fields as a table, so that one loop reads every record and a new record adds data to
// the program rather than code.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "service/models/mismatch.hpp"

namespace service::detail {

struct Field {
  std::string key;
  std::ptrdiff_t offset;  // bytes from the start of the record
  bool (*read)(const base::Json& value, void* field, Mismatch& mismatch);
};

class Layout {
public:
  // The fields in the order of their declaration.
  Layout(std::string_view name, std::vector<Field> fields);

  // Fills a blank record from an object, by key, or from an array, by position.
  bool read(const base::Json& value, void* record, Mismatch& mismatch) const;

private:
  bool read_by_key(const base::Json& object, char* record, Mismatch& mismatch) const;
  bool read_by_position(const base::Json& array, char* record, Mismatch& mismatch) const;

  std::string expected_;
  std::vector<Field> by_position_;
  std::vector<Field> by_key_;
};

// "durationMs" of "duration_ms", and "explicit" of "explicit_".
std::string camel_case(std::string_view name);

}  // namespace service::detail
