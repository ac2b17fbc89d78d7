/*
 * Runs the audio thread's loop: commands posted from other threads wait in a mailbox, and a deck
 * created on this thread carries them out in order. Between batches the deck plays or sleeps, and
 * the doorbell's descriptor lets a new command wake it.
 */
#include "player/engine.hpp"

#include <mutex>
#include <utility>
#include <vector>

#include "base/background.hpp"
#include "base/match.hpp"
#include "player/deck.hpp"

namespace player {
namespace {

class Mailbox {
public:
  explicit Mailbox(base::SharedDoorbell doorbell) : doorbell_(std::move(doorbell)) {}

  void post(EngineCommand command) {
    // The lock covers the ring as well as the queue, so `take_all` cannot answer the ring of a
    // command it has not taken.
    const std::lock_guard lock(mutex_);
    // Tracks that were never reached must not pile up behind a frozen sound server.
    if (base::holds_any<command::Load, command::Stop>(command)) {
      // With a load, a seek and a volume change waiting, a new load leaves the volume change and
      // then itself.
      std::erase_if(commands_, [](const EngineCommand& earlier) {
        return base::holds_any<command::Load, command::Stop, command::Seek>(earlier);
      });
    }
    commands_.push_back(std::move(command));
    doorbell_->ring();
  }

  std::vector<EngineCommand> take_all() {
    const std::lock_guard lock(mutex_);
    if (!commands_.empty()) doorbell_->answer();
    return std::exchange(commands_, {});
  }

private:
  base::SharedDoorbell doorbell_;
  std::mutex mutex_;
  std::vector<EngineCommand> commands_;
};

void run_engine(const base::SharedDoorbell& doorbell, const base::Sink<EngineEvent>& emit) {
  const auto mailbox = std::make_shared<Mailbox>(doorbell);
  // The handle holds the mailbox weakly, so a command sent after this function has returned is
  // dropped.
  emit(event::Ready{{[weak = std::weak_ptr(mailbox)](EngineCommand command) {
    if (const auto alive = weak.lock()) alive->post(std::move(command));
  }}});

  Deck deck(emit);
  while (true) {
    for (auto& command : mailbox->take_all()) {
      std::visit([&](auto& held) { deck.handle(std::move(held)); }, command);
    }
    // Checked before `run`, which could otherwise sleep with a stop already requested.
    if (doorbell->asked_to_stop()) return;
    deck.run(doorbell->descriptor());
  }
}

}  // namespace

base::Connection engine_stream(base::Sink<EngineEvent> sink) {
  return base::run_source("tulvo-audio", std::move(sink), run_engine);
}

}  // namespace player
