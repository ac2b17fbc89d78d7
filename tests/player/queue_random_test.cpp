// Long random sessions: a user, an engine and a service that answer late, out of order or not well.
#include <algorithm>
#include <deque>

#include "base/match.hpp"
#include "queue_rig.hpp"

namespace player {
namespace {

using enum PlaybackState;

// Plays random sessions of a queue against a simulated user, engine and service. deliver() hands a
// message to the queue and turns the commands and effects that come back into engine events and
// service answers, which wait in events_ and answers_ until a later step. Answers are taken in
// random order, engine events strictly in the order they were sent. Invariants are checked after
// every delivery, while settle_and_compare() first empties both containers, since queue and engine
// may disagree while anything is under way.
class Session : QueueRig {
public:
  explicit Session(unsigned seed) : random_(seed) {}

  void step() {
    const unsigned choice = below(10);
    if (choice < 3) return deliver(user_message());
    if (choice < 6) return answer_one();
    if (choice < 7) return engine_runs();
    hear_one();
  }

  // Once everything under way has arrived, the queue and the engine must agree.
  void settle_and_compare() {
    // Either delivery can cause new requests, so the loop runs until both containers are empty;
    // the cap turns endless asking into a failure instead of a hang.
    for (int turns = 0; !answers_.empty() || !events_.empty(); ++turns) {
      ASSERT_LT(turns, 1000) << "the queue keeps asking";
      answer_one();
      hear_one();
    }
    ASSERT_NE(queue.state, Loading) << "nothing is left to wait for";
    // The deck keeps its play flag while the output is missing, but the queue must not call itself
    // Playing then.
    ASSERT_EQ(queue.state == Playing, deck_ && deck_->play && !output_missing_);
    if (!deck_) return;
    ASSERT_EQ(deck_->bytes.view(), current());
    ASSERT_EQ(deck_->start, queue.position);
  }

private:
  unsigned below(std::size_t limit) { return random_() % limit; }
  char any_id() { return "abcdefgHI"[below(9)]; }

  std::string any_ids() {
    std::string ids(below(6), ' ');
    std::ranges::generate(ids, [this] { return any_id(); });
    return ids;
  }

  QueueMessage user_message() {
    // With three entries this gives 0 to 4, so positions past the end are tried too, and an empty
    // queue still leaves a limit above zero.
    const std::size_t pos = below(queue.order.size() + 2);
    // The whole list is built before one is picked, hence the guard on reading the id at `pos`.
    // Toggle stands twice to come up twice as often, and seeks run from -20 to 119 s, past both
    // ends of a 100 s track.
    const QueueMessage choices[] = {
        msg::Play{tracks(any_ids()), below(6), below(4) == 0},
        msg::Toggle{},
        msg::Toggle{},
        msg::Next{},
        msg::Previous{},
        msg::ToggleShuffle{},
        msg::CycleRepeat{},
        msg::SeekPreview{below(140) - 20.0F},
        msg::SeekCommit{},
        msg::Seek{1s * below(140) - 20s},
        msg::JumpTo{pos},
        msg::Remove{pos, pos < queue.order.size() ? queue.order[pos].id : "a"},
        msg::PlayNext{track(any_id())},
        msg::Append{track(any_id())},
        msg::PlayWave{"station"},
        msg::WaveRestart{}};
    return choices[below(std::size(choices))];
  }

  template <class T>
  ym_api::Result<T> mostly(T value) {
    if (below(4) == 0) return offline();
    return value;
  }

  void deliver(QueueMessage message) {
    tell(std::move(message));
    // obey() and perform() only store what comes next; a tell() inside these loops would clear the
    // very lists they walk.
    for (const auto& command : commands) obey(command);
    for (const auto& effect : effects) perform(effect);
    check_invariants();
  }

  void answer_one() {
    if (answers_.empty()) return;
    std::swap(answers_[below(answers_.size())], answers_.back());
    // The answer must leave the vector before it is delivered, because delivery can append to it.
    QueueMessage answer = std::move(answers_.back());
    answers_.pop_back();
    deliver(std::move(answer));
  }

  void hear_one() {
    if (events_.empty()) return;
    msg::Engine event{std::move(events_.front())};
    events_.pop_front();
    deliver(std::move(event));
  }

  void perform(const Effect& asked) {
    // Each answer repeats the generation, track id or tuning of its request, by which the queue
    // can tell a late one.
    base::match(
        asked,
        [&](const effect::LoadAudio& load) {
          answers_.push_back(msg::Fetched{load.generation, mostly(audio(load.track_id))});
        },
        [&](const effect::PreloadAudio& load) {
          answers_.push_back(msg::Prefetched{load.track_id, mostly(audio(load.track_id))});
        },
        [&](const effect::LoadWaveBatch& load) {
          const ym_api::WaveBatch batch{std::to_string(load.tuning), tracks(any_ids()), "batch"};
          answers_.push_back(msg::WaveBatch{load.tuning, mostly(batch)});
        },
        [&](const effect::ReportPlay& play) {
          reported_ += play.report.played;
          EXPECT_LE(reported_, played_);
        },
        [&](const effect::WaveFeedback& sent) {
          using enum ym_api::WaveEvent;
          if (sent.feedback.event == RadioStarted) return;
          const bool starts = sent.feedback.event == TrackStarted;
          // The old flag must differ from the new one: two TrackStarted in a row compare true with
          // true and fail.
          EXPECT_NE(std::exchange(station_track_open_, starts), starts)
              << "starts and ends pair up";
        },
        [](effect::Emit) { ADD_FAILURE() << "signed out"; });
  }

  void obey(const EngineCommand& order) {
    if (const auto* load = std::get_if<command::Load>(&order)) {
      // One load in eight fails to decode and leaves the deck empty.
      deck_ = below(8) == 0 ? std::nullopt : std::optional(*load);
      if (!deck_) return events_.push_back(event::DecodeFailed{load->generation});
      return events_.push_back(event::Loaded{load->generation, 100s});
    }
    if (!deck_) return;
    base::match(
        order, [&](command::Play) { deck_->play = true; },
        [&](command::Pause) { deck_->play = false; }, [&](command::Stop) { deck_.reset(); },
        [&](command::Seek seek) { move_deck(seek.position); }, [](const auto&) {});
  }

  void move_deck(Duration position) {
    deck_->start = position;
    events_.push_back(event::Position{deck_->generation, position});
  }

  void engine_runs() {
    if (!deck_ || !deck_->play) return;
    // A missing output returns on the next turn of a playing deck; a present one is lost in one
    // turn of ten. No time is played in either turn.
    if (output_missing_ || below(10) == 0) {
      output_missing_ = !output_missing_;
      return output_missing_ ? events_.push_back(event::NoOutput{})
                             : events_.push_back(event::OutputReady{});
    }
    // The step is cut at the end of the track: from 70 s, a 60 s step becomes 30 s.
    const Duration step = std::min<Duration>(below(3) ? 250ms : 60s, 100s - deck_->start);
    played_ += step;
    move_deck(deck_->start + step);
    if (deck_->start < 100s) return;
    // The event needs the deck's generation, so it is queued before the reset, and after the
    // position event for 100 s.
    events_.push_back(event::Ended{deck_->generation});
    deck_.reset();
  }

  void check_invariants() const {
    EXPECT_TRUE(queue.order.empty() || queue.order.pos() < queue.order.size());
    EXPECT_GE(shown_position(queue), 0s);
    EXPECT_LE(shown_position(queue), 100s);
    EXPECT_TRUE(!queue.audio || queue.audio->bytes.view() == current());
    EXPECT_TRUE(queue.order.empty() || current_entry(queue)->available);
    EXPECT_TRUE(queue.state != Playing || queue.audio);
    if (!queue.prefetch || !queue.prefetch->audio) return;
    EXPECT_EQ(queue.prefetch->audio->bytes.view(), queue.prefetch->track_id);
  }

  std::mt19937 random_;
  std::vector<QueueMessage> answers_;
  std::deque<EngineEvent> events_;
  std::optional<command::Load> deck_;  // what the engine holds; `start` is its position
  bool output_missing_ = false;
  bool station_track_open_ = false;
  Duration played_{};
  Duration reported_{};
};

TEST(QueueAtRandom, KeepsItsInvariantsAndAgreesWithTheEngine) {
  for (unsigned seed = 0; seed < 40 && !HasFailure(); ++seed) {
    // The seed alone decides the session's draws, so the seed and step in the trace are enough to
    // replay a failure.
    Session session(seed);
    for (int step = 1; step <= 2000 && !HasFailure(); ++step) {
      SCOPED_TRACE(fmt::format("seed {}, step {}", seed, step));
      session.step();
      if (step % 25 == 0) session.settle_and_compare();
    }
  }
}

}  // namespace
}  // namespace player
