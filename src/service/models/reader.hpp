// The reader of every record: one overload of `read` for each kind of field (see record.hpp). This
// header is heavy. Only a .cpp that declares records of its own, or instantiates `from_value` for
// others, includes it.
#pragma once

#include <algorithm>
#include <map>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "service/models/layout.hpp"
#include "service/models/names.hpp"
#include "service/models/read.hpp"
#include "service/models/record.hpp"

namespace service {
namespace detail {

// Each overload fills a blank value, or fills the mismatch and returns false. They find one
// another, whatever their order, through the namespace of Mismatch.
bool read(const base::Json& value, std::string& text, Mismatch& mismatch);
bool read(const base::Json& value, bool& flag, Mismatch& mismatch);
bool read(const base::Json& value, std::int64_t& integer, Mismatch& mismatch);
bool read(const base::Json& value, std::uint32_t& integer, Mismatch& mismatch);
bool read(const base::Json& value, std::uint64_t& integer, Mismatch& mismatch);
bool read(const base::Json& value, double& number, Mismatch& mismatch);
bool read(const base::Json& value, base::Json& raw, Mismatch& mismatch);

template <class T>
bool read(const base::Json& value, std::optional<T>& optional, Mismatch& mismatch) {
  return value.is_null() || read(value, optional.emplace(), mismatch);
}

template <class T>
bool read(const base::Json& value, Box<T>& box, Mismatch& mismatch) {
  return value.is_null() || read(value, box.emplace(), mismatch);
}

template <class T>
bool read(const base::Json& value, std::vector<T>& list, Mismatch& mismatch) {
  if (!value.is_array()) return mismatch.set(Mismatch::WrongType, value, "a sequence");
  // Two bytes of a bad answer must not claim the room of a whole record.
  constexpr std::size_t max_reserved_bytes = 1 << 20;
  list.reserve(std::min(value.size(), max_reserved_bytes / sizeof(T)));
  for (const auto& element : value.get_ref<const base::Json::array_t&>()) {
    if (!read(element, list.emplace_back(), mismatch)) return mismatch.under(list.size() - 1);
  }
  return true;
}

template <class T>
bool read(const base::Json& value, std::map<std::string, T>& map, Mismatch& mismatch) {
  if (!value.is_object()) return mismatch.set(Mismatch::WrongType, value, "a map");
  for (const auto& [key, member] : value.get_ref<const base::Json::object_t&>()) {
    if (!read(member, map[key], mismatch)) return mismatch.under(key);
  }
  return true;
}

template <class... Alternatives>
bool read(const base::Json& value, std::variant<Alternatives...>& choice, Mismatch& mismatch) {
  Mismatch attempts;
  if ((read(value, choice.template emplace<Alternatives>(), attempts) || ...)) return true;
  mismatch.range = attempts.range;
  return mismatch.set(Mismatch::NoAlternative, value, choice_name<std::variant<Alternatives...>>);
}

template <class T>
bool read_field(const base::Json& value, void* field, Mismatch& mismatch) {
  return read(value, *static_cast<T*>(field), mismatch);
}

template <class Record>
Layout layout_of() {
  constexpr bool snake_case_keys = requires {
    requires Record::snake_case_keys;
  };
  const Record record{};
  std::vector<Field> fields;
  boost::pfr::for_each_field(record, [&]<class T>(const T& field) {
    const auto name = field_names<Record>[fields.size()];
    fields.push_back({
        .key = snake_case_keys ? std::string(name) : camel_case(name),
        .offset = reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&record),
        .read = read_field<T>,
    });
  });
  if constexpr (requires { Record::record_name; }) {
    return {Record::record_name, std::move(fields)};
  } else {
    return {struct_name<Record>(), std::move(fields)};
  }
}

template <class Record>
requires std::is_aggregate_v<Record>
bool read(const base::Json& value, Record& record, Mismatch& mismatch) {
  // Never destroyed: a worker may still be reading while the process exits.
  static const Layout& layout = *new Layout(layout_of<Record>());
  return layout.read(value, &record, mismatch);
}

}  // namespace detail

template <class T>
base::Result<T, ReadError> from_value(const base::Json& value) {
  T result{};
  detail::Mismatch mismatch;
  if (!detail::read(value, result, mismatch)) return base::fail(detail::read_error(mismatch));
  return result;
}

}  // namespace service
