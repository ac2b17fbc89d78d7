// The pages of the signed-in window, and the way back through those that were visited.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "ym_api/summaries.hpp"

namespace app {

namespace route {

// Defaulting the ordering also supplies ==, which Route needs for navigate to recognize the
// current page.
struct Home {
  auto operator<=>(const Home&) const = default;
};
struct Wave {
  auto operator<=>(const Wave&) const = default;
};
struct Search {
  auto operator<=>(const Search&) const = default;
};
struct Collection {
  auto operator<=>(const Collection&) const = default;
};
struct Podcasts {
  auto operator<=>(const Podcasts&) const = default;
};
struct Settings {
  auto operator<=>(const Settings&) const = default;
};
// The id takes part in comparison, so albums 7 and 8 are different pages and going from one to the
// other adds a step back.
struct Album {
  std::uint64_t id = 0;
  auto operator<=>(const Album&) const = default;
};
struct Artist {
  std::uint64_t id = 0;
  auto operator<=>(const Artist&) const = default;
};
struct Playlist {
  ym_api::PlaylistKey key;
  auto operator<=>(const Playlist&) const = default;
};
struct Chart {
  auto operator<=>(const Chart&) const = default;
};
struct Genre {
  std::size_t index = 0;  // into `Genres::all`
  auto operator<=>(const Genre&) const = default;
};

}  // namespace route

using Route = std::variant<route::Home, route::Wave, route::Search, route::Collection,
                           route::Podcasts, route::Settings, route::Album, route::Artist,
                           route::Playlist, route::Chart, route::Genre>;

// In the interface language.
std::string_view route_title(const Route& route);

// Starts on Home, the first alternative of Route, with nothing to go back to.
struct Navigation {
  Route current;
  std::vector<Route> back;  // oldest first
};

// Going to the current page changes nothing. The route must not refer to an element of the back
// list, which can shift or reallocate here.
void navigate(Navigation& navigation, const Route& route);
// Does nothing when there is no history. From Home through Search to Album, back holds Home and
// Search; one step returns to Search and leaves Home. The page left is not kept for a way forward.
void step_back(Navigation& navigation);

}  // namespace app
