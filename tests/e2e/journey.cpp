/*
 * Adds to the program's fixture the steps that several journeys share: signing in from stored
 * credentials, opening the known album, and following playback through the media controls and the
 * sound. The constructor writes the service's `deployment.json` to the configuration folder, which
 * has to happen before the program starts. `store_credentials` likewise belongs before `start`.
 */
#include "e2e/journey.hpp"

#include <fmt/core.h>

#include "base/files.hpp"
#include "e2e/places.hpp"

namespace e2e {

Journey::Journey(const stand_in::Options& options) : service(options) {
  base::replace_file(*base::config_folder() / "deployment.json", service.deployment_json());
}

std::filesystem::path Journey::settings_file() {
  return *base::config_folder() / "settings.json";
}

void Journey::store_credentials() {
  const auto [access, refresh] = service.issue_tokens();
  // Doubled braces are fmt's way of writing a single one.
  keyring.store(fmt::format(R"({{"access_token":"{}","refresh_token":"{}"}})", access, refresh));
}

void Journey::await_home() {
  await({"HomeLoaded(Ok", "RecentLoaded(Ok", "LikedLoaded(Ok", "LikedIdsLoaded(Ok",
         "PlaylistsLoaded(Ok"});
}

void Journey::await_title(const std::string& title) {
  await_that("the title " + title, [&] { return display.title() == title; });
}

void Journey::open_known_album() {
  press({"ctrl+f"});
  // Typing before the search field has the keyboard could lose the first letters.
  await({"FocusSearch"});
  submit(service.album(stand_in::known::album).title);
  await({"Search(Loaded"});
  click(place::top_result);
  await({fmt::format("PageLoaded(Album({}), Ok", stand_in::known::album)});
}

void Journey::playerctl(std::vector<std::string> words) {
  words.insert(words.begin(), {"playerctl", "--player=tulvo"});
  act(std::move(words));
}

void Journey::await_player(std::string_view status, stand_in::Id id) {
  const stand_in::Track track = service.track(id);
  // A title "Song" with the version "Live" is awaited as "Playing Song (Live)".
  const auto version = track.version.empty() ? "" : " (" + track.version + ")";
  const auto wanted = fmt::format("{} {}{}", status, track.title, version);
  await_that(wanted, [&] {
    // The doubled braces here are playerctl's own fields, since this string does not pass through
    // fmt. Until a player answers, the output does not match and the wait goes on.
    return test_support::execute({{"playerctl", "metadata", "--format={{status}} {{title}}"}})
               .output == wanted + '\n';
  });
}

Listener Journey::listen_for(stand_in::Id track) const {
  // Needs a running sound server: after `sound.reset()` a new one has to be emplaced first.
  return {*sound, service.samples(track)};
}

void Journey::await_sound(Listener& listener, double from, double until) {
  await_that(fmt::format("the track's sound between {} s and {} s", from, until),
             [&] { return listener.has_heard(from, until); });
}

}  // namespace e2e
