// What the handler of a request is given, and how it answers or refuses.
#pragma once

#include <variant>

#include <nlohmann/json.hpp>

#include "stand_in/server/listener.hpp"
#include "stand_in/server/state.hpp"

namespace stand_in {

using Json = nlohmann::json;

// Ends the handling of a request, by throwing the Answer that the router then sends.
[[noreturn]] void refuse(int status, std::string_view name, std::string_view message);

template <class T>
T or_not_found(std::optional<T> found) {
  if (!found) refuse(404, "not-found", "no such item");
  return *std::move(found);
}

// The number before the first colon; anything else is refused.
Id to_id(std::string_view text);
// "{owner}:{kind}"
PlaylistKey to_playlist_key(std::string_view text);

struct Call {
  State& state;
  const Request& request;
  std::vector<std::string> captures;  // The segments of the path that stand at the route's "{}".
  Language language = Language::English;
  std::string files_url;
  User user = User::First;  // The token's, in a call to the API.

  Id id(std::size_t capture) const { return to_id(captures.at(capture)); }
  // These refuse a request that lacks the value.
  std::string query(std::string_view name) const;
  std::string form(std::string_view name) const;
  std::vector<std::string> form_list(std::string_view name) const;
  Json json_body() const;

  Locked<Account> account() const { return state.account(user); }
  // Of a path that begins "/users/{}", which must name the caller.
  Locked<Account> own_account() const;
  // One that the caller may see.
  std::optional<Playlist> playlist(PlaylistKey key) const;
  std::string translate(std::string_view text) const { return in_language(text, language); }
};

// Needs a valid token, and its answer goes into the "result" envelope.
using ApiHandler = Json (*)(const Call&);
using OpenHandler = Response (*)(const Call&);

struct Route {
  std::string_view method;
  std::string_view path;
  std::variant<ApiHandler, OpenHandler> handler;
  Origin origin = Origin::Api;
};

using Routes = std::vector<Route>;

Routes browse_routes();
Routes collection_routes();
Routes lyrics_routes();
Routes oauth_routes();
Routes playlist_routes();
Routes radio_routes();
Routes search_routes();
Routes site_routes();
Routes track_file_routes();

Response json_response(const Json& body, int status = 200);
// What a browser shows where the real service has a web page.
Response page_response(std::string_view text);

}  // namespace stand_in
