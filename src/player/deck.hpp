// What the audio thread does: one track, its decoder and the output device.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "player/decoder.hpp"
#include "player/engine.hpp"
#include "player/output.hpp"

namespace player {

class Deck {
public:
  explicit Deck(base::Sink<EngineEvent> emit) : emit_(std::move(emit)) {}

  void handle(command::Load load);
  void handle(command::Play);
  void handle(command::Pause);
  void handle(command::Seek seek);
  void handle(command::SetVolume command);
  void handle(command::Stop);
  void handle(command::ReopenOutput);

  // Does the work that is due, then sleeps until there is more, or input on `descriptor`.
  void run(int descriptor);

private:
  using Clock = std::chrono::steady_clock;

  struct Track {
    Decoder decoder;
    Generation generation;
    bool playing;
    Frames heard = 0;
    Duration reported{};
  };

  void play(int descriptor);
  void rest(int descriptor);
  bool open_output();
  base::Result<void> fill_output();
  // Goes back to what has been heard.
  void close_output();
  void lose_output(std::string why);
  // False while the device is still playing what it holds.
  bool run_out(int descriptor);
  void note_progress();
  void report(Duration position);

  base::Sink<EngineEvent> emit_;
  std::optional<Track> track_;
  std::optional<Output> output_;
  float volume_ = 1;
  std::vector<std::byte> scaled_;
  std::optional<Clock::time_point> retry_at_;  // set while the output is missing
  std::optional<Clock::time_point> close_at_;  // set while the output is open and unused
};

}  // namespace player
