/*
 * Gives each page its translated title and keeps a bounded history of visited pages, which
 * navigate fills and step_back empties from its newest end.
 */
#include "app/route.hpp"

#include <array>

#include "i18n/translate.hpp"

namespace app {
namespace {

constexpr std::size_t max_back_routes = 50;

}  // namespace

std::string_view route_title(const Route& route) {
  // In the order of the Route alternatives, as the variant's index picks the title. The assertion
  // below catches a wrong count but not a wrong order.
  static constexpr std::array titles{"Home",     "My Wave",  "Search", "Collection",
                                     "Podcasts", "Settings", "Album",  "Artist",
                                     "Playlist", "Chart",    "Genre"};
  static_assert(titles.size() == std::variant_size_v<Route>);
  return i18n::tr(titles[route.index()]);
}

void navigate(Navigation& navigation, const Route& route) {
  if (route == navigation.current) return;
  // At 50 entries the oldest goes first, so the push below never takes the history past the limit.
  if (navigation.back.size() == max_back_routes) navigation.back.erase(navigation.back.begin());
  navigation.back.push_back(navigation.current);
  navigation.current = route;
}

void step_back(Navigation& navigation) {
  if (navigation.back.empty()) return;
  navigation.current = navigation.back.back();
  navigation.back.pop_back();
}

}  // namespace app
