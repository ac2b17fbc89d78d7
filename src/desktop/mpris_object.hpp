// The MPRIS object: its properties, methods and signals. It lives on the service's thread.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/bus_message.hpp"
#include "desktop/mpris.hpp"

namespace desktop {

class MprisObject {
public:
  using Clock = std::chrono::steady_clock;

  explicit MprisObject(base::Sink<MediaCommand> commands) : commands_(std::move(commands)) {}

  // Takes the state that held at `since`, and gives the signals that announce it.
  std::vector<BusMessage> update(NowPlaying now, Clock::time_point since, bool seeked);

  // Carries the call out, and gives its reply or error.
  BusMessage answer(const BusMessage& call) const;

private:
  BusMessage answer_properties(const BusMessage& call) const;
  void carry_out(std::string_view method, const BusMessage::Arguments& arguments) const;
  BusProperties properties(std::string_view interface) const;
  std::chrono::microseconds position() const;
  std::string introspection() const;

  base::Sink<MediaCommand> commands_;
  NowPlaying now_;
  Clock::time_point since_;
};

}  // namespace desktop
