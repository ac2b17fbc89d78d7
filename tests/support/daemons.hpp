// Real desktop services, private to the test. Each is ready when its constructor returns, and is
// found by the test and its children through the environment that `ThrowAwayHome` has set.
#pragma once

#include <optional>
#include <string>

#include "support/environment.hpp"
#include "support/process.hpp"

namespace test_support {

// A session bus that starts no service by itself.
class PrivateBus {
public:
  PrivateBus();

  bool has_owner(const std::string& name) const;

  Process process;
};

// An empty, unlocked keyring on the bus.
class KeyringDaemon {
  TempFolder data_;

public:
  explicit KeyringDaemon(const PrivateBus& bus);

  // Tulvo's entry, as another program sees it.
  std::optional<std::string> secret() const;
  void store(const std::string& secret) const;

  Process process;
};

// PulseAudio with one silent sink that runs in real time, as ALSA's default device. Destroying it
// and making another is a sound server that crashes and comes back.
class SoundServer {
public:
  static constexpr int sample_rate = 44100;

  SoundServer();

  // What has reached the sink so far, silence included: 16-bit stereo, bit-exact.
  std::string recording() const { return recorder_->output(); }

  Process process;

private:
  std::optional<Process> recorder_;
};

// Xvfb, named by DISPLAY while it lives.
class XServer {
public:
  explicit XServer(int width = 1280, int height = 800);

private:
  Process process_;
  std::optional<ScopedVariable> display_;
};

}  // namespace test_support
