/*
 * Turns a request into a response: the route tables of the sibling files are joined into one list,
 * the first route whose origin, method and path fit is taken, and its handler runs. Failures
 * travel up as exceptions and become responses in one place, the outermost function. The token is
 * checked only once a route with an ApiHandler has been found, so an unknown path answers 404
 * whatever the token.
 */
#include "stand_in/routes/router.hpp"

#include "stand_in/routes/call.hpp"
#include "stand_in/server/traffic.hpp"

namespace stand_in {
namespace {

const Routes& all_routes() {
  // Built on the first call and then shared by the connection threads; C++ makes this
  // initialisation safe against concurrent first calls.
  static const Routes all = [] {
    Routes routes;
    for (const Routes& more :
         {browse_routes(), collection_routes(), lyrics_routes(), oauth_routes(), playlist_routes(),
          radio_routes(), search_routes(), site_routes(), track_file_routes()}) {
      routes.insert(routes.end(), more.begin(), more.end());
    }
    return routes;
  }();
  return all;
}

// The captures, when the path is the route's.
std::optional<std::vector<std::string>> match(const Route& route,
                                              const std::vector<std::string>& segments) {
  // A "{}" takes exactly one segment: "/covers/{}/{}" against "/covers/album-7/200x200" captures
  // "album-7" and "200x200".
  const auto wanted = split(route.path, '/');
  if (wanted.size() != segments.size()) return std::nullopt;
  std::vector<std::string> captures;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (wanted[i] == "{}") {
      captures.push_back(segments[i]);
    } else if (wanted[i] != segments[i]) {
      return std::nullopt;
    }
  }
  return captures;
}

User authenticate(State& state, const Request& request) {
  constexpr std::string_view scheme = "OAuth ";
  const std::string header = value_of(request.headers, "authorization").value_or("");
  // A missing header or another scheme leaves an empty token, which is looked up like any other.
  const std::string token = header.starts_with(scheme) ? header.substr(scheme.size()) : "";
  const auto grants = state.grants.lock();
  if (!grants->access_tokens.contains(token)) {
    refuse(401, "session-expired", "the token is not valid");
  }
  return grants->access_tokens.at(token);
}

Response run(const Route& route, Call call) {
  if (const auto* open = std::get_if<OpenHandler>(&route.handler)) return (*open)(call);
  call.user = authenticate(call.state, call.request);
  // Only the body of this inner response is used: its text is passed to result, which makes the
  // final answer.
  const Response bare = json_response(std::get<ApiHandler>(route.handler)(call));
  return to_response(result(*bare.body));
}

Response dispatch(State& state, const Request& request) {
  const auto segments = split(request.path, '/');
  const Language language =
      value_of(request.headers, "accept-language") == "ru" ? Language::Russian : Language::English;
  const std::string files_url = *state.files_url.lock();
  for (const Route& route : all_routes()) {
    if (route.origin != request.origin || route.method != request.method) continue;
    if (auto captures = match(route, segments)) {
      return run(route, {state, request, *std::move(captures), language, files_url});
    }
  }
  refuse(404, "not-found", "no such resource");
}

}  // namespace

Response route(State& state, const Request& request) {
  try {
    return dispatch(state, request);
  } catch (const Answer& refusal) {
    // Json::exception derives from std::exception, so its handler must stay ahead of the general
    // one, or bad JSON would answer 500 instead of 400.
    return to_response(refusal);
  } catch (const Json::exception& failure) {
    return to_response(error(400, "validate", failure.what()));
  } catch (const std::exception& failure) {
    return to_response(error(500, "internal", failure.what()));
  }
}

}  // namespace stand_in
