#include "service/models/layout.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/text.hpp"

namespace service::detail {

using base::Json;

Layout::Layout(std::string_view name, std::vector<Field> fields)
    : expected_("struct " + std::string(name)), by_position_(fields), by_key_(std::move(fields)) {
  std::sort(by_key_.begin(), by_key_.end(),
            [](const Field& left, const Field& right) { return left.key < right.key; });
}

bool Layout::read(const Json& value, void* record, Mismatch& mismatch) const {
  if (value.is_object()) return read_by_key(value, static_cast<char*>(record), mismatch);
  if (value.is_array()) return read_by_position(value, static_cast<char*>(record), mismatch);
  return mismatch.set(Mismatch::WrongType, value, expected_);
}

// An object's members are sorted by key too, so one pass over both pairs them up.
bool Layout::read_by_key(const Json& object, char* record, Mismatch& mismatch) const {
  const auto& members = object.get_ref<const Json::object_t&>();
  auto member = members.begin();
  auto field = by_key_.begin();
  while (member != members.end() && field != by_key_.end()) {
    const int order = member->first.compare(field->key);
    if (order == 0 && !field->read(member->second, record + field->offset, mismatch)) {
      return mismatch.under(field->key);
    }
    if (order <= 0) ++member;
    if (order >= 0) ++field;
  }
  return true;
}

bool Layout::read_by_position(const Json& array, char* record, Mismatch& mismatch) const {
  for (std::size_t index = 0; index < array.size(); ++index) {
    if (index == by_position_.size()) {
      return mismatch.set(Mismatch::TooLong, array, "fewer elements in array");
    }
    const auto& field = by_position_[index];
    if (!field.read(array[index], record + field.offset, mismatch)) return mismatch.under(index);
  }
  return true;
}

std::string camel_case(std::string_view name) {
  std::string key;
  bool starts_word = false;
  for (const char letter : name) {
    if (letter != '_') key += starts_word ? base::ascii_upper({&letter, 1}).front() : letter;
    starts_word = letter == '_';
  }
  return key;
}

}  // namespace service::detail
