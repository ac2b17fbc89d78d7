/*
 * Keeps the settings in a JSON file and reads them back. Loading is all or nothing: one bad value
 * makes `read_settings` give none, and `load_settings` then falls back to the defaults. Saving
 * numbers each call on the caller's thread and writes from a blocking task, where `SaveOrder`
 * skips a save that a later one has already overtaken.
 */
#include "app/store.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <mutex>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/files.hpp"
#include "base/json.hpp"

namespace app {
namespace {

using base::Json;

// Also the order of the values when the file is an array.
constexpr std::array<std::string_view, 4> keys{"quality", "appearance", "language", "volume"};

// In the order of the enumerators.
constexpr auto names_of(ym_api::Quality) {
  return std::array{"lossless", "best", "balanced", "data-saver"};
}
constexpr auto names_of(Appearance) {
  return std::array{"system", "light", "dark"};
}
constexpr auto names_of(Language) {
  return std::array{"system", "english", "russian"};
}

template <class Choice>
std::string_view name_of(Choice choice) {
  // Needs enumerators that count up from 0 without gaps: value 2 of Quality gives "balanced".
  return names_of(choice)[static_cast<std::size_t>(choice)];
}

// A choice is its name, or an object with that name as its only key and null as the value.
template <class Choice>
bool read_value(const Json& value, Choice& choice) {
  // Both "dark" and {"dark": null} read as dark.
  const bool wrapped = value.is_object() && value.size() == 1 && value.front().is_null();
  if (!wrapped && !value.is_string()) return false;
  const auto name = wrapped ? value.begin().key() : value.get<std::string>();
  const auto names = names_of(choice);
  const auto found = std::ranges::find(names, name);
  // For an unknown name this is one past the last choice, so the caller must drop the field when
  // false comes back.
  choice = static_cast<Choice>(found - names.begin());
  return found != names.end();
}

bool read_value(const Json& value, float& number) {
  if (value.is_number()) number = value.get<float>();
  return value.is_number();
}

template <class Field>
bool read_field(const Json& record, std::size_t index, Field& field) {
  // A missing field counts as read and keeps its default: ["best", "dark"] leaves language and
  // volume alone.
  if (record.is_array()) return index >= record.size() || read_value(record[index], field);
  const auto found = record.find(keys[index]);
  return found == record.end() || read_value(*found, field);
}

// Keeps saves from overlapping, and an overtaken one from undoing a later one.
class SaveOrder {
public:
  std::uint64_t take_ticket() { return ++issued_; }

  base::Result<void> save(std::uint64_t ticket, const Settings& settings) {
    const auto path = settings_path();
    if (!path) return base::fail("no config folder on this system");
    const std::lock_guard lock(mutex_);
    // If ticket 2 writes first, ticket 1 finds `saved_` at 2 and reports success without touching
    // the file.
    if (ticket < saved_) return {};
    // Set before the write, so even a failed save bars the older ones.
    saved_ = ticket;
    return base::replace_file(*path, write_settings(settings));
  }

private:
  std::atomic<std::uint64_t> issued_ = 0;
  std::mutex mutex_;
  std::uint64_t saved_ = 0;
};

}  // namespace

std::optional<std::filesystem::path> settings_path() {
  const auto folder = base::config_folder();
  if (!folder) return std::nullopt;
  return *folder / "settings.json";
}

std::optional<Settings> read_settings(std::string_view text) {
  const auto record = base::parse_json_with_unique({keys[0], keys[1], keys[2], keys[3]}, text);
  if (!record) return std::nullopt;
  // An array may be short or even empty, but a fifth value spoils it.
  const bool shaped = record->is_object() || (record->is_array() && record->size() <= keys.size());
  Settings settings;
  const bool read = shaped && read_field(*record, 0, settings.quality) &&
                    read_field(*record, 1, settings.appearance) &&
                    read_field(*record, 2, settings.language) &&
                    read_field(*record, 3, settings.volume);
  return read ? std::optional(settings) : std::nullopt;
}

std::string write_settings(const Settings& settings) {
  // JSON has no word for infinity or "not a number"; null is read back as a broken file.
  const auto volume =
      std::isfinite(settings.volume) ? fmt::format("{}", settings.volume) : std::string("null");
  // Doubled braces are fmt's escape for literal ones. The names need no JSON escaping, as they
  // come from the fixed lists above.
  return fmt::format(R"({{
  "quality": "{}",
  "appearance": "{}",
  "language": "{}",
  "volume": {}
}})",
                     name_of(settings.quality), name_of(settings.appearance),
                     name_of(settings.language), volume);
}

Settings load_settings() {
  const auto path = settings_path();
  if (!path) return {};
  const auto text = base::read_file(*path);
  return text ? read_settings(*text).value_or(Settings{}) : Settings{};
}

base::Async<base::Result<void>> save_settings(Settings settings) {
  static SaveOrder order;
  // The ticket is taken here, before the work is handed over, so tickets follow the order of the
  // calls and not of the threads.
  return base::run_blocking(
      [settings, ticket = order.take_ticket()] { return order.save(ticket, settings); });
}

}  // namespace app
