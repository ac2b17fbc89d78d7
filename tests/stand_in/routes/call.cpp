/*
 * Reads typed values out of a request and turns results and refusals into answers. A refusal is an
 * Answer thrown as an exception, so the parsers and the accessors of Call can return plain values
 * and their callers need no checks of their own. Query and form values pass through one helper
 * that refuses a missing one, and ids in text pass through to_id. Access to another user's data is
 * decided here too, by own_account and playlist.
 */
#include "stand_in/routes/call.hpp"

#include <charconv>

#include <fmt/core.h>

namespace stand_in {
namespace {

std::vector<std::string> required(const Pairs& pairs, std::string_view name) {
  auto values = values_of(pairs, name);
  if (values.empty()) refuse(400, "validate", fmt::format("{} is missing", name));
  return values;
}

// An answer may quote what a request held, which need not be UTF-8.
std::string text_of(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

Answer result(std::string_view json) {
  return {200, fmt::format(R"({{"invocationInfo":{{"hostname":"stand-in"}},"result":{}}})", json)};
}

Answer error(int status, std::string_view name, std::string_view message) {
  return {status, text_of({{"error", {{"name", name}, {"message", message}}}})};
}

Answer redirect(std::string location) {
  return {302, "", {{"location", std::move(location)}}};
}

void refuse(int status, std::string_view name, std::string_view message) {
  throw error(status, name, message);
}

Id to_id(std::string_view text) {
  text = text.substr(0, text.find(':'));
  Id id = 0;
  const auto [end, failure] = std::from_chars(text.begin(), text.end(), id);
  // Both checks are needed: "12a" parses as 12 but stops early, while empty text or a number too
  // big for Id fails outright. "12:7" has already been cut to "12" and passes.
  if (failure != std::errc() || end != text.end()) {
    refuse(400, "validate", fmt::format("\"{}\" is not a number", text));
  }
  return id;
}

PlaylistKey to_playlist_key(std::string_view text) {
  const auto halves = split(text, ':');
  if (halves.size() != 2) refuse(400, "validate", "a playlist's id is owner:kind");
  return {to_id(halves[0]), to_id(halves[1])};
}

std::string Call::query(std::string_view name) const {
  return required(request.query, name).front();
}

std::string Call::form(std::string_view name) const {
  return required(request.form, name).front();
}

std::vector<std::string> Call::form_list(std::string_view name) const {
  return required(request.form, name);
}

Json Call::json_body() const {
  // Matching the start alone lets through a type with parameters, such as "application/json;
  // charset=utf-8".
  if (!value_of(request.headers, "content-type").value_or("").starts_with("application/json")) {
    refuse(415, "validate", "the body must be JSON");
  }
  return Json::parse(request.body);
}

Locked<Account> Call::own_account() const {
  auto own = account();
  // The comparison is made under the lock, which the caller then receives still held.
  if (own->uid != id(0)) refuse(403, "not-allowed", "this belongs to another user");
  return own;
}

std::optional<Playlist> Call::playlist(PlaylistKey key) const {
  auto found = state.playlist(key, language);
  // Another user's private playlist looks just like one that does not exist, so or_not_found gives
  // 404 for both.
  if (found && !found->is_public && key.owner != account()->uid) return std::nullopt;
  return found;
}

Response json_response(const Json& body, int status) {
  return {.status = status, .body = share(text_of(body))};
}

Response page_response(std::string_view text) {
  return {.content_type = "text/html; charset=utf-8",
          .body = share(fmt::format("<!doctype html><title>Tulvo demo</title><p>{}</p>", text))};
}

}  // namespace stand_in
