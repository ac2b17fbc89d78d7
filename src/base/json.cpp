/*
 * Parsing reads the text once: nlohmann's event parser reports values, keys and brackets, and
 * ValueBuilder puts each value straight into its place in one tree. `open_` holds the path from
 * the root to the innermost unfinished container, so nesting and repeated keys are checked during
 * reading. A failing event leaves its text in `failure_` and ends the parse, and `build` returns
 * either that text or the finished root.
 */
#include "base/json.hpp"

#include <algorithm>
#include <span>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/text.hpp"

namespace base {
namespace {

// The parser's message without its error number, and without the piece of the input that it
// quotes, which may be huge or secret.
std::string failure_text(std::string_view message) {
  message.remove_prefix(message.find("] ") + 2);
  // A marker that is absent gives npos, the greatest value, so the smaller of the two is the
  // earlier marker that occurs; with neither, substr keeps the whole message.
  return valid_utf8(
      message.substr(0, std::min(message.find("; last read"), message.find(" parsing '"))));
}

// Builds a value from the parser's events. Returning false stops the parser.
class ValueBuilder final : public Json::json_sax_t {
public:
  explicit ValueBuilder(std::span<const std::string_view> unique_keys)
      : unique_keys_(unique_keys) {}

  // Only for a temporary, since the root or the failure is moved out and the builder is then
  // spent.
  Result<Json> build(std::string_view text) && {
    // The parser would take it for the end of the text.
    if (contains(text, std::string_view("\0", 1))) return fail("unexpected NUL character");
    if (!Json::sax_parse(text, this)) return fail(std::move(failure_));
    return Result<Json>(tl::in_place, std::move(root_));
  }

  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(number_integer_t value) override { return add(value); }
  bool number_unsigned(number_unsigned_t value) override { return add(value); }
  bool number_float(number_float_t value, const string_t&) override { return add(value); }
  bool string(string_t& value) override { return add(value); }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override { return open(Json::value_t::object); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(Json::value_t::array); }
  bool end_array() override { return close(); }

  bool key(string_t& name) override {
    // A repeated key finds its old entry, and the value that follows overwrites it: {"k":1,"k":2}
    // leaves k at 2.
    const auto [entry, added] = open_.back()->get_ref<Json::object_t&>().try_emplace(name);
    // One open container means that the key belongs to the root object; in {"a":{"k":1,"k":2}} the
    // inner keys see a size of 2 and pass.
    if (!added && open_.size() == 1 && std::ranges::count(unique_keys_, name) > 0) {
      return stop(fmt::format("duplicate field `{}`", name));
    }
    member_ = &entry->second;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
    return stop(failure_text(error.what()));
  }

private:
  Json& next_value() {
    if (open_.empty()) return root_;
    return open_.back()->is_array() ? open_.back()->emplace_back() : *member_;
  }

  bool add(Json value) {
    next_value() = std::move(value);
    return true;
  }

  bool open(Json::value_t type) {
    // Checked before the push, so 128 containers may be open at once and the 129th stops the
    // parse.
    if (open_.size() == max_json_depth) return stop("recursion limit exceeded");
    open_.push_back(&(next_value() = type));
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  bool stop(std::string failure) {
    failure_ = std::move(failure);
    return false;
  }

  std::span<const std::string_view> unique_keys_;
  Json root_;
  // The pointers stay valid because an array gets no new element while one of its elements is
  // still open.
  std::vector<Json*> open_;  // the unfinished arrays and objects, outermost first
  Json* member_ = nullptr;   // the value of the latest key
  std::string failure_;
};

}  // namespace

Result<Json> parse_json(std::string_view text) {
  return parse_json_with_unique({}, text);
}

Result<Json> parse_json_with_unique(std::initializer_list<std::string_view> keys,
                                    std::string_view text) {
  return ValueBuilder(keys).build(text);
}

std::string compact_json(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& value, std::string_view key) {
  // Static because the caller gets a reference; a reference to a found member lasts only as long
  // as `value` keeps it.
  static const Json null;
  const auto found = value.find(key);
  return found == value.end() ? null : *found;
}

}  // namespace base
