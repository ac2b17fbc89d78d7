/*
 * Checks how a loop carries messages from tasks, posts, subscriptions and window events into a
 * program's state. The program's update appends each message to a list, so the state is a log in
 * order of arrival. Messages wait until a test calls turn(), and the wake callback only counts how
 * often the loop asked for one. A test calls boot() first, since there is no loop before it.
 */
#include "toolkit/loop.hpp"

#include <atomic>
#include <string>

#include <gmock/gmock.h>

#include "support/waiting.hpp"
#include "toolkit/perform.hpp"

namespace toolkit {
namespace {

using namespace std::chrono_literals;
using test_support::wait_until;
using testing::ElementsAre;

using Message = std::string;
using Heard = std::vector<Message>;
using Subscriptions = std::vector<Subscription<Message>>;

struct MockWindow : Window {
  MOCK_METHOD(void, focus, (std::string_view), (override));
  MOCK_METHOD(void, select_all, (std::string_view), (override));
  MOCK_METHOD(void, snap_to, (std::string_view, float), (override));
  MOCK_METHOD(void, write_clipboard, (std::string_view), (override));
  MOCK_METHOD(std::uint64_t, raw_id, (), (const, override));
};

// A program whose state is the messages it has heard.
class LoopTest : public testing::Test {
protected:
  void boot(
      Task<Message> task, std::function<Subscriptions(const Heard&)> subscription =
                              [](const Heard&) { return Subscriptions(); }) {
    const auto update = [](Heard& heard, Message message) {
      heard.push_back(std::move(message));
      return Task<Message>();
    };
    loop.emplace(
        Program<Heard, Message>{[&] { return std::pair(Heard(), task); }, update, subscription},
        window, [this] { ++wakes; });
  }

  // Turns the loop before each look at the condition, since nothing else handles what tasks and
  // timers have sent. The comma drops the result of turn(), so a turn with nothing to do doesn't
  // end the wait.
  bool turn_until(const std::function<bool()>& condition) {
    return wait_until([&] { return loop->turn(), condition(); });
  }

  MockWindow window;
  // Atomic so that a wake may come from another thread than the one that reads the count.
  std::atomic<int> wakes = 0;
  // Optional so that boot() can build it late and a test can destroy it early. It comes after the
  // window and the counter it refers to, and so is destroyed before them.
  std::optional<Loop<Heard, Message>> loop;
};

// Four tasks give only two messages: the focus and the sleep have no number to send, yet both must
// run and let the loop settle. The blocking task's 2 becomes 20 in its own function, and then text
// in the map over the whole batch.
TEST_F(LoopTest, RunsEveryTaskOfAMappedBatch) {
  EXPECT_CALL(window, focus("search"));
  const auto number = base::run_blocking<int (*)()>;
  auto numbers = Task<int>::batch({
      Task<int>::ready(1),
      Task<int>::focus("search"),
      perform<int>(number([] { return 2; }), [](int n) { return n * 10; }),
      perform<int>(base::sleep_for(1ms)),
  });

  boot(std::move(numbers).map([](int n) { return std::to_string(n); }));

  ASSERT_TRUE(turn_until([&] { return loop->settled(); }));
  EXPECT_THAT(loop->state(), ElementsAre("1", "20"));
}

TEST_F(LoopTest, WakesOnceForManyMessages) {
  boot({});
  for (const char* message : {"a", "b", "c"}) loop->post(message);

  // Three posts before the first turn ask for one wake, because that turn handles them all. The
  // next turn finds nothing and says so.
  EXPECT_EQ(wakes, 1);
  EXPECT_TRUE(loop->turn());
  EXPECT_THAT(loop->state(), ElementsAre("a", "b", "c"));
  EXPECT_FALSE(loop->turn());
}

TEST_F(LoopTest, KeepsASubscriptionRunningWhileItsIdIsAskedFor) {
  int starts = 0;
  std::weak_ptr<void> running;
  const base::Source<std::chrono::steady_clock::time_point> counted_timer = [&](auto sink) {
    ++starts;
    auto connection = timer(1ms)(sink);
    // Held weakly, so that the loop's hold on the connection alone decides how long it lives, and
    // its expiry shows that the loop let go.
    running = connection;
    return connection;
  };
  // Asks for "tick" until three messages are heard, then for nothing, which must end the timer.
  // Each evaluation builds a new Subscription under the same id, and one start in all shows that
  // the id decides whether it is the same one.
  boot({}, [&](const Heard& heard) {
    if (heard.size() >= 3) return Subscriptions();
    return Subscriptions{Subscription<Message>::to("tick", counted_timer, [](auto) { return ""; })};
  });

  ASSERT_TRUE(turn_until([&] { return running.expired(); }));
  EXPECT_GE(loop->state().size(), 3);
  EXPECT_EQ(starts, 1);
}

TEST_F(LoopTest, HearsOnlyTheWindowEventsSubscribedTo) {
  boot({}, [](const Heard&) {
    return Subscriptions{
        Subscription<Message>::on<KeyPress>("keys", [](const KeyPress& key) { return key.code; })};
  });

  loop->report(LeftRelease{});
  loop->report(KeyPress{.code = "KeyL"});
  loop->turn();

  EXPECT_THAT(loop->state(), ElementsAre("KeyL"));
}

TEST_F(LoopTest, DropsAnAnswerThatOutlivesIt) {
  Task<Message>::Answer late;
  boot(Task<Message>([&](Window&, auto answer) { late = answer; }));

  loop.reset();
  // The copied answer is called after its loop is gone. It must neither reach the loop nor wake
  // anyone.
  late("too late");

  EXPECT_EQ(wakes, 0);
}

}  // namespace
}  // namespace toolkit
