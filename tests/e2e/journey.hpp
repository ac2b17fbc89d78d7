// The fixture of a journey: a desktop with a keyring and sound, and a service to sign in to.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/fixture.hpp"
#include "e2e/listener.hpp"
#include "stand_in/service.hpp"

namespace e2e {

class Journey : public ProgramTest {
protected:
  // In seconds. Longer than any wait, so a track ends only when a journey seeks to its end.
  static constexpr int track_length = 90;

  explicit Journey(const stand_in::Options& options = {
                       .track_length = std::chrono::seconds(track_length)});

  static std::filesystem::path settings_file();
  void store_credentials();
  // What the program asks for after a sign-in has all arrived.
  void await_home();
  void await_title(const std::string& title);
  // By searching for it.
  void open_known_album();

  void playerctl(std::vector<std::string> words);
  // Until the media controls say so.
  void await_player(std::string_view status, stand_in::Id track);

  Listener listen_for(stand_in::Id track) const;
  void await_sound(Listener& listener, double from, double until = track_length);

  test_support::PrivateBus bus;
  test_support::KeyringDaemon keyring{bus};
  std::optional<test_support::SoundServer> sound{std::in_place};
  stand_in::Service service;
};

}  // namespace e2e
