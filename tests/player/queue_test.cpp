// The play queue's rules, one behaviour at a time.
#include <cmath>
#include <set>

#include "queue_rig.hpp"

namespace player {
namespace {

using enum PlaybackState;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Drives the play queue with one message at a time and compares its state, commands and effects
// with what the rules demand. The rig clears commands and effects at each message, so they must be
// examined before the next one is told. load() gives the current entry a good download and a
// loaded engine; tests of late, stale or failed answers send those messages by hand. The station
// tests build on the same fixture, already tuned in.
struct Queue : testing::Test, QueueRig {
  void fail_download() { tell(msg::Fetched{queue.generation, offline()}); }
  // Throws, and so fails the test, if the last message sent no command or its first one isn't a
  // Load.
  bool loads_playing() const { return std::get<command::Load>(commands.at(0)).play; }
};

TEST_F(Queue, LoadsPlaysPrefetchesAndMovesOnWithoutASecondDownload) {
  tell(msg::Play{tracks("abc"), 1});
  EXPECT_EQ(queue.state, Loading);
  const auto request = asked<effect::LoadAudio>().at(0);
  EXPECT_EQ(request.track_id, "b");
  // An answer from the generation before must not reach the engine.
  tell(msg::Fetched{request.generation - 1, audio("stale")});
  EXPECT_THAT(commands, IsEmpty());

  load();
  EXPECT_EQ(queue.state, Playing);
  EXPECT_EQ(asked<effect::PreloadAudio>().at(0).track_id, "c");
  tell(msg::Prefetched{"c", audio("c")});
  end();
  // The prefetched bytes of c are used at once, so the end of b leads to a Load with no new
  // download.
  EXPECT_THAT(asked<effect::LoadAudio>(), IsEmpty());
  EXPECT_EQ(std::get<command::Load>(commands.at(0)).bytes.view(), "c");
  // A second end of b, arriving after c took over, must not end c as well.
  hear(event::Ended{request.generation});
  EXPECT_EQ(order(), "ab[c]");

  load();
  end();
  EXPECT_EQ(queue.state, Ended);
  tell(msg::Toggle{});
  EXPECT_TRUE(loads_playing());
  // Starting again after the last track needs no download, as its audio is still held.
  EXPECT_THAT(effects, IsEmpty());
}

TEST_F(Queue, APrefetchThatComesAfterItsTurnStillPlaysAndOnlyOnce) {
  play("ab");
  // The prefetch of b is still under way when b becomes current. Its answer then serves as the
  // download, and the failure that follows must neither skip b nor show a notice.
  tell(msg::Next{});
  tell(msg::Prefetched{"b", audio("b")});
  EXPECT_TRUE(loads_playing());
  fail_download();
  EXPECT_THAT(commands, IsEmpty());
  EXPECT_FALSE(queue.notice);
}

TEST(QueueOrder, MessagesLeadToTheRightEntry) {
  struct Case {
    std::string_view list;
    std::size_t start;
    Repeat repeat;
    QueueMessage message;
    std::string_view order;
    PlaybackState state;
  };
  using enum Repeat;
  // Only a marker: the generation isn't known while the table is built, so the loop below calls
  // end() on the rig instead.
  const msg::Engine ended{event::Ended{}};
  // Capitals are unavailable and get passed over: from a in "aBc", Next lands on c. Repeat One
  // holds only at a track's end, not for Next. PlayNext moves an entry that is still to come, but
  // adds one already played a second time. Remove needs position and id to match, so position 1
  // with id "c" leaves "abc" as it is.
  const Case cases[] = {
      {"aBc", 0, Off, msg::Next{}, "aB[c]", Loading},
      {"abC", 1, Off, msg::Next{}, "a[b]C", Ended},
      {"Abc", 2, All, msg::Next{}, "A[b]c", Loading},
      {"ab", 0, One, msg::Next{}, "a[b]", Loading},
      {"ab", 0, One, ended, "[a]b", Loading},
      {"ab", 1, All, ended, "[a]b", Loading},
      {"aBc", 2, Off, msg::Previous{}, "[a]Bc", Loading},
      {"ab", 0, Off, msg::Previous{}, "[a]b", Playing},
      {"abC", 0, All, msg::Previous{}, "a[b]C", Loading},
      {"abCd", 0, Off, msg::JumpTo{2}, "abC[d]", Loading},
      {"ab", 0, Off, msg::JumpTo{2}, "[a]b", Playing},
      {"ab", 0, Off, msg::Play{tracks("xYz"), 1}, "xY[z]", Loading},
      {"ab", 0, Off, msg::Play{tracks("XY")}, "[a]b", Playing},
      {"ab", 0, Off, msg::Play{{}, 0, true}, "[a]b", Playing},
      {"abc", 0, Off, msg::PlayNext{track('x')}, "[a]xbc", Playing},
      {"abc", 0, Off, msg::PlayNext{track('c')}, "[a]cb", Playing},
      {"abc", 1, Off, msg::PlayNext{track('a')}, "a[b]ac", Playing},
      {"ab", 0, Off, msg::Append{track('b')}, "[a]bb", Playing},
      {"abc", 0, Off, msg::Remove{1, "b"}, "[a]c", Playing},
      {"abc", 2, Off, msg::Remove{0, "a"}, "b[c]", Playing},
      {"abc", 0, Off, msg::Remove{1, "c"}, "[a]bc", Playing},
      {"abc", 0, Off, msg::Remove{3, "c"}, "[a]bc", Playing},
      {"abc", 1, Off, msg::Remove{1, "b"}, "a[c]", Loading},
      {"a", 0, All, msg::Remove{0, "a"}, "", Ended},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " " + base::debug_text(c.message).substr(0, 40));
    QueueRig rig;
    rig.queue.repeat = c.repeat;
    // The rig is Playing before the message, so an expected Playing means the track went on
    // undisturbed, and Loading that another load began.
    rig.play(c.list, c.start);
    std::holds_alternative<msg::Engine>(c.message) ? rig.end() : rig.tell(c.message);
    EXPECT_EQ(rig.order(), c.order);
    EXPECT_EQ(rig.queue.state, c.state);
  }
}

TEST_F(Queue, PreviousRestartsATrackAfterItsFirstThreeSeconds) {
  play("ab", 1);
  reach(3250ms);
  tell(msg::Previous{});
  EXPECT_EQ(sent(), "[Seek(0s)]");
  // The seek counts at once, without waiting for the engine: the position is already 0 s, so this
  // Previous changes track.
  tell(msg::Previous{});
  EXPECT_EQ(order(), "[a]b");
}

TEST_F(Queue, AddingToAnEmptyQueueStartsIt) {
  for (const QueueMessage& add :
       {QueueMessage(msg::Append{track('a')}), QueueMessage(msg::PlayNext{track('a')})}) {
    clear_queue(queue);
    tell(add);
    load();
    EXPECT_EQ(queue.state, Playing);
  }
}

TEST_F(Queue, ShuffleKeepsTheTrackPlayingAndGivesTheListOrderBack) {
  play("abcdefgh", 2);
  tell(msg::ToggleShuffle{});
  EXPECT_THAT(commands, IsEmpty());
  EXPECT_THAT(order(), testing::StartsWith("[c]"));
  // This is the list with only a and c swapped, which would mean that c was moved to the front and
  // the rest never shuffled.
  EXPECT_NE(order(), "[c]badefgh");
  EXPECT_EQ(queue.prefetch->track_id, queue.order[1].id);

  tell(msg::PlayNext{track('x')});
  tell(msg::Append{track('y')});
  tell(msg::ToggleShuffle{});
  // Entries added during shuffle have a place in the list order too: x right after c, y at the
  // end.
  EXPECT_EQ(order(), "ab[c]xdefghy");

  std::set<std::string> starts;
  for (int round = 0; round < 50; ++round) {
    // The last argument turns shuffle on. The first entry then varies, start 0 or not, but never
    // falls on the unavailable C.
    tell(msg::Play{tracks("abCd"), 0, true});
    starts.insert(current());
  }
  EXPECT_TRUE(queue.shuffle);
  EXPECT_THAT(starts, ElementsAre("a", "b", "d"));
}

TEST_F(Queue, ToggleWhileLoadingDecidesHowTheTrackStarts) {
  tell(msg::Play{tracks("ab")});
  EXPECT_TRUE(plays_or_will_play(queue));
  tell(msg::Toggle{});
  EXPECT_FALSE(plays_or_will_play(queue));
  tell(msg::Fetched{queue.generation, audio("a")});
  EXPECT_FALSE(loads_playing());
  hear(event::Loaded{queue.generation, 100s});
  EXPECT_EQ(queue.state, Paused);

  tell(msg::Next{});
  EXPECT_THAT(asked<effect::ReportPlay>(), IsEmpty()) << "it never played";
  tell(msg::Fetched{queue.generation, audio("b")});
  // Next made the queue want to play again, and the Load for b has already gone out that way, so a
  // Pause has to follow it.
  tell(msg::Toggle{});
  EXPECT_EQ(sent(), "[Pause]");
}

TEST_F(Queue, SkipsFailedTracksAndStopsAtTheThirdInARow) {
  tell(msg::Play{tracks("aBcdefg")});
  fail_download();
  EXPECT_EQ(queue.notice, "Couldn't play “Song a”, so it was skipped.");
  // A track that loads ends the row of failures. The count starts afresh with d, then e fails to
  // decode and f to download, which makes three.
  load();
  EXPECT_FALSE(queue.notice);

  end();
  fail_download();
  tell(msg::Fetched{queue.generation, audio("e")});
  hear(event::DecodeFailed{queue.generation, "bad"});
  EXPECT_EQ(queue.state, Loading);
  fail_download();
  EXPECT_THAT(queue.notice.value(), HasSubstr("Several tracks in a row"));
  EXPECT_EQ(queue.state, Paused) << "the state in which a notice is shown";
  EXPECT_THAT(effects, IsEmpty());

  // The queue stopped on f, so Toggle tries f again rather than moving on to g.
  tell(msg::Toggle{});
  EXPECT_EQ(asked<effect::LoadAudio>().at(0).track_id, "f");
}

// A refusal can arrive with a prefetch, a download or a station's batch. In each case Emit must be
// the sole effect, with no request for another track beside it.
TEST_F(Queue, ARefusedTokenSignsOutInsteadOfSkipping) {
  const auto refused = ym_api::fail(ym_api::ClientError::Unauthorized);
  play("ab");
  tell(msg::Prefetched{"b", refused});
  EXPECT_EQ(base::debug_text(effects), "[Emit]");
  tell(msg::Play{tracks("xy")});
  tell(msg::Fetched{queue.generation, refused});
  EXPECT_EQ(base::debug_text(effects), "[Emit]");
  tell(msg::PlayWave{"s"});
  tell(msg::WaveBatch{queue.tuning, refused});
  EXPECT_EQ(base::debug_text(effects), "[Emit]");
}

TEST_F(Queue, ReportsTheTimeHeardWhateverWasSkippedOrRepeated) {
  play("ab");
  reach(10s);
  tell(msg::Seek{60s});
  reach(10250ms);  // sent before the engine saw the seek
  EXPECT_EQ(queue.position, 60s);
  reach(60s);
  reach(62s);
  tell(msg::Seek{5s});
  reach(5s);
  reach(8s);
  tell(msg::Next{});
  const auto report = asked<effect::ReportPlay>().at(0).report;
  EXPECT_EQ(report.track_id, "a");
  // Only stretches between reported positions count: 0 to 10 s, 60 to 62 s and 5 to 8 s make 15 s.
  // The jumps add nothing, nor does the late 10.25 s.
  EXPECT_EQ(report.played, 15s);
  EXPECT_EQ(report.end_position, 8s);
  EXPECT_EQ(report.length, 100s);
}

TEST_F(Queue, SeeksStayWithinTheTrack) {
  play("a");
  tell(msg::SeekPreview{-3});
  EXPECT_EQ(shown_position(queue), 0s);
  tell(msg::SeekPreview{INFINITY});
  // A position from the engine must not pull the shown one away from the preview.
  reach(1s);
  EXPECT_EQ(shown_position(queue), 100s);
  tell(msg::SeekCommit{});
  EXPECT_EQ(sent(), "[Seek(100s)]");
  tell(msg::Seek{-5s});
  EXPECT_EQ(sent(), "[Seek(0s)]");

  end();
  tell(msg::Seek{40s});
  // A seek after the end has to load the track again, at the wanted place but not playing.
  EXPECT_EQ(std::get<command::Load>(commands.at(0)).start, 40s);
  EXPECT_FALSE(loads_playing());
}

TEST_F(Queue, VolumeIsKeptInRangeAndRaisingItUnmutes) {
  // The engine's Ready event in the rig's constructor was the last message, so its command is
  // still there to examine.
  EXPECT_EQ(sent(), "[SetVolume(0.7)]");
  tell(msg::SetVolume{1.5});
  // NaN is ignored, so the volume keeps the 1 to which 1.5 was cut.
  tell(msg::SetVolume{NAN});
  EXPECT_EQ(queue.volume, 1);
  tell(msg::ToggleMute{});
  EXPECT_EQ(sent(), "[SetVolume(0)]");
  tell(msg::SetVolume{0.25});
  EXPECT_EQ(sent(), "[SetVolume(0.25)]");
}

TEST_F(Queue, ShowsAsPausedWithoutAnOutputAndPicksUpAgain) {
  play("ab");
  hear(event::NoOutput{"gone"});
  EXPECT_EQ(queue.state, Paused);
  tell(msg::Toggle{});
  EXPECT_EQ(sent(), "[Play, ReopenOutput]");
  tell(msg::Next{});
  load();
  EXPECT_EQ(queue.state, Paused);
  EXPECT_THAT(queue.notice.value(), HasSubstr("No sound output found"));

  // Tuning to a station starts afresh, but the output is still missing.
  tell(msg::PlayWave{"genre:rock"});
  EXPECT_THAT(queue.notice.value_or(""), HasSubstr("No sound output found"));
  tell(msg::WaveBatch{queue.tuning, ym_api::WaveBatch{"s1", tracks("c"), "b1"}});
  load();
  EXPECT_EQ(queue.state, Paused);

  // The wish to play outlived the missing output, so sound returns without another message from
  // the user.
  hear(event::OutputReady{});
  EXPECT_EQ(queue.state, Playing);
  EXPECT_FALSE(queue.notice);
}

struct OnAStation : Queue {
  // The first batch request is left in `effects` for a test to examine.
  OnAStation() { tell(msg::PlayWave{"genre:rock"}); }

  void answer(std::string session, std::string_view ids, std::string batch) {
    // Uses the tuning in force now; a batch for an earlier one has to be built by hand before it
    // changes.
    tell(msg::WaveBatch{queue.tuning, ym_api::WaveBatch{session, tracks(ids), batch}});
  }
  std::string feedback() const {
    return base::debug_text(asked<effect::WaveFeedback>().at(0).feedback);
  }
};

TEST_F(OnAStation, SendsFeedbackAndRefillsBeforeItRunsOut) {
  EXPECT_TRUE(tuned_to(queue, "genre:rock"));
  EXPECT_FALSE(asked<effect::LoadWaveBatch>().at(0).request.session_id);
  answer("s1", "abc", "b1");
  EXPECT_EQ(feedback(), R"(WaveFeedback(RadioStarted, "s1", "b1", "", 0s))");
  load();
  EXPECT_EQ(feedback(), R"(WaveFeedback(TrackStarted, "s1", "b1", "a", 0s))");
  EXPECT_THAT(asked<effect::LoadWaveBatch>(), IsEmpty());
  reach(4s);
  tell(msg::Next{});
  EXPECT_EQ(feedback(), R"(WaveFeedback(Skip, "s1", "b1", "a", 4s))");

  load();
  // No refill was due while b and c were still to come; with c alone left, one is asked for,
  // naming the tracks already queued.
  EXPECT_EQ(base::debug_text(asked<effect::LoadWaveBatch>().at(0).request),
            R"(WaveRequest("genre:rock", Some("s1"), ["a", "b", "c"]))");
  tell(msg::Toggle{});
  EXPECT_THAT(effects, IsEmpty()) << "one request at a time";
  answer("s1", "cDe", "b2");
  // Of the new batch, c is already queued and D is unavailable, so only e is added.
  EXPECT_EQ(order(), "a[b]ce");
  reach(100s);
  end();
  // Feedback names the batch a track came from, here b1, though b2 is the latest.
  EXPECT_EQ(feedback(), R"(WaveFeedback(TrackFinished, "s1", "b1", "b", 100s))");
}

TEST_F(OnAStation, AFailedOrEmptyBatchIsShownAndAskedForAgain) {
  tell(msg::WaveBatch{queue.tuning, offline()});
  EXPECT_THAT(queue.notice.value(), HasSubstr("Couldn't load more of this station"));
  tell(msg::Toggle{});
  EXPECT_THAT(asked<effect::LoadWaveBatch>(), SizeIs(1));
  EXPECT_FALSE(queue.notice);

  answer("s1", "a", "b1");
  load();
  end();
  answer("s1", "", "b2");
  // An empty batch must not be answered with another request at once, or the two could go round
  // forever. The next user action asks again.
  EXPECT_THAT(effects, IsEmpty());
  EXPECT_EQ(queue.state, Paused);
  tell(msg::Next{});
  EXPECT_THAT(asked<effect::LoadWaveBatch>(), SizeIs(1));
  answer("s1", "b", "b3");
  load();
  EXPECT_EQ(order(), "a[b]");
  EXPECT_EQ(queue.state, Playing);
}

TEST_F(OnAStation, RestartReplacesWhatFollowsAndLateBatchesAreDropped) {
  answer("s1", "ab", "b1");
  load();
  // Built before the restart, so it carries the old tuning and is dropped when it arrives.
  const msg::WaveBatch late{queue.tuning, ym_api::WaveBatch{"s1", tracks("z"), "b2"}};
  tell(msg::WaveRestart{});
  EXPECT_THAT(commands, IsEmpty());
  EXPECT_FALSE(asked<effect::LoadWaveBatch>().at(0).request.session_id);
  tell(late);
  answer("s2", "xy", "b3");
  EXPECT_EQ(order(), "[a]xy");
  end();
  // The track that played through the restart still reports to its own session, not to s2.
  EXPECT_THAT(feedback(), HasSubstr(R"("s1", "b1", "a")"));

  tell(msg::Play{tracks("m")});
  // This batch carries the current tuning and is still ignored, because playing a list has left
  // the station.
  answer("s2", "z", "b4");
  EXPECT_FALSE(queue.station);
  EXPECT_EQ(order(), "[m]");
}

}  // namespace
}  // namespace player
