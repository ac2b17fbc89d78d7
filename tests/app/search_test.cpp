// Suggestions, results and paging.
#include <gmock/gmock.h>

#include "app/fixture/scenario.hpp"

namespace app {
namespace {

using namespace stand_in;
using namespace testing;
using namespace msg::search;
using ym_api::SearchKind;

// Each test starts from a session that is already signed in, since the constructor runs before the
// test body.
struct SearchTest : Test, test_support::Scenario {
  SearchTest() { sign_in(); }

  SearchState& search() { return state().search; }
  // Dereferences the loaded value unchecked, so call it only when a search has been answered, as
  // find_tracks makes sure.
  const ym_api::SearchResults& results() { return *search().results.value(); }

  // Chooses the tab before the query, so the pick searches for tracks from the start. A failed
  // ASSERT here returns from this helper only, and the calling test would go on.
  void find_tracks() {
    send(Tab{SearchKind::Tracks});
    run(Pick{known::broad_query});
    ASSERT_TRUE(search().results.value());
  }
};

TEST_F(SearchTest, SuggestsForTheTextThatStandsInTheField) {
  search().input = "gl";
  // The field already holds "gl", so the pause reported for "g" is out of date and asks for
  // nothing.
  run(Settled{"g"});
  EXPECT_THAT(service.requests(), IsEmpty());

  run(Changed{"gla"});
  EXPECT_TRUE(suggestions_shown(search()));
  const auto suggestions = search().suggestions;
  // Neither a late answer for earlier text nor a failure for the current text may replace the
  // suggestions on show.
  send(Suggestions{"gl", std::vector<std::string>{"late"}});
  send(Suggestions{"gla", ym_api::fail(ym_api::ClientError::Network)});
  EXPECT_EQ(search().suggestions, suggestions);

  run(Changed{" "});
  EXPECT_THAT(search().suggestions, IsEmpty());
  // The one request is the one for "gla"; blank text clears the list without asking.
  EXPECT_THAT(service.requests(), SizeIs(1));
}

TEST_F(SearchTest, SubmitsAQueryOnceUnlessItFailed) {
  run(Pick{"  "});
  EXPECT_EQ(state().navigation.current, Route(route::Search{}));
  EXPECT_THAT(service.requests(), IsEmpty());

  service.inject("/search", error(400), 1);
  run(Pick{" the "});
  EXPECT_EQ(search().query, "the");
  EXPECT_TRUE(search().results.error());
  // The failed query is asked again by the first Submit. The second comes while that is loading
  // and the third after it has succeeded, so there are two requests in all: the failure and one
  // retry.
  send(Submit{});
  run(Submit{});
  run(Submit{});
  EXPECT_THAT(search().top_tracks, SizeIs(5));
  EXPECT_THAT(service.requests(), SizeIs(2));
}

TEST_F(SearchTest, AppendsFurtherPagesAndSurvivesOneThatFails) {
  find_tracks();
  const auto first = results().tracks;
  service.inject("/search", error(400), 1);
  run(More{});
  EXPECT_THAT(results().tracks, SizeIs(first.size()));

  service.clear_requests();
  // The second More arrives while the first is still loading and must be ignored, or the list
  // would grow to three pages instead of two.
  send(More{});
  run(More{});
  EXPECT_EQ(value_of(service.requests().at(0).query, "page"), "1");
  ASSERT_THAT(results().tracks, SizeIs(2 * first.size()));
  EXPECT_EQ(results().tracks[0].id, first[0].id);
  EXPECT_FALSE(search().loading_more);
}

TEST_F(SearchTest, DropsAnswersThatNobodyWaitsForAnyMore) {
  find_tracks();
  const auto first_page = results().tracks.size();
  const ym_api::SearchResults stray{.tracks = std::vector<ym_api::TrackSummary>(1)};
  // Matches the query and the kind on show, so only the page number and the state of the search
  // can tell that it is stray.
  const Loaded late_page{known::broad_query, SearchKind::Tracks, 1, stray};

  service.inject("/search", Hold{});
  send(More{});
  send(Tab{SearchKind::Albums});
  // Leaving the tab and coming back starts the tracks search anew, and Hold keeps it loading. A
  // second page must not be taken for its answer.
  send(Tab{SearchKind::Tracks});
  send(late_page);
  EXPECT_TRUE(search().results.loading());

  service.clear_faults();
  settle();
  // With the first page in place, three strays follow: a page that was not asked for, another
  // kind, and another query. Each would change the number of tracks if accepted.
  send(late_page);
  send(Loaded{known::broad_query, SearchKind::Albums, 0, stray});
  send(Loaded{"another", SearchKind::Tracks, 0, stray});
  EXPECT_THAT(results().tracks, SizeIs(first_page));
}

}  // namespace
}  // namespace app
