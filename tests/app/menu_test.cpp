// Context menus and the keyboard. None of this needs the service.
#include <gmock/gmock.h>

#include "app/fixture/scenario.hpp"
#include "app/menu_entries.hpp"
#include "app/program.hpp"

namespace app {
namespace {

using namespace testing;
using shortcut::Action;
using enum shortcut::MenuKey;

// The owner is 7 and the kind is 3. A menu context with user_id 7 therefore stands for the
// playlist's owner, and 8 for somebody else.
constexpr ym_api::PlaylistKey playlist{7, 3};
// Without artists there are no "Go to" entries, which keeps the expected outlines short.
const ym_api::TrackSummary bare_track{.id = "42"};
const ym_api::TrackSummary unavailable_track{.id = "42", .available = false};

// Inactive entries in brackets, dangerous ones with "!", sections parted by "|".
std::string outline(const PlayItem& target, const MenuContext& context = {}) {
  std::string text;
  for (const auto& section : menu_entries(target, context)) {
    // The first entry of a section takes this separator, and the exchange below leaves ", " for
    // those after it. Since it is written only together with an entry, an empty section leaves no
    // trace.
    const char* separator = text.empty() ? "" : " | ";
    for (const auto& entry : section) {
      text += std::exchange(separator, ", ");
      text += (entry.action ? entry.label : "(" + entry.label + ")") + (entry.danger ? "!" : "");
    }
  }
  return text;
}

// Finds the first entry with this label and gives the text of the message it would send. The label
// must belong to an active entry, since the message is read without a check. An unknown label
// gives an empty text, which then fails the comparison.
std::string sent_by(std::string_view label, const PlayItem& target,
                    const MenuContext& context = {}) {
  for (const auto& section : menu_entries(target, context)) {
    const auto entry = std::ranges::find(section, label, &MenuEntry::label);
    if (entry != section.end()) return entry_message(*entry)->debug_text();
  }
  return "";
}

// The index counts from 0, so with a count of 3 the last place is 2.
item::Track in_playlist(std::size_t index, std::size_t count) {
  return {bare_track, origin::List{PlaylistPlace{playlist, index, count}}};
}

TEST(MenuEntries, DependOnTheTargetAndWhereItWasShown) {
  // An unavailable track cannot be played or queued, but liking, adding to a playlist and
  // disliking remain active.
  EXPECT_EQ(outline(item::Track{unavailable_track}),
            "(Play next), (Add to queue), Play similar tracks | "
            "Add to Liked tracks, Add to playlist, Don't recommend this track");
  // For the current track "Next track" takes the place of "Play next", and the like and dislike
  // entries turn into their opposites.
  EXPECT_EQ(
      outline(item::Track{bare_track}, {.is_current = true, .is_liked = true, .is_disliked = true}),
      "Next track, Add to queue, Play similar tracks | "
      "Remove from Liked tracks, Add to playlist, Recommend this track again");
  EXPECT_THAT(outline(item::Track{unavailable_track, origin::Queue{4}}),
              StartsWith("(Play now), (Play next), Remove from queue |"));
  // A move that would change nothing is left out: the first of three tracks has no "Move to top",
  // the last no "Move to bottom".
  EXPECT_THAT(outline(in_playlist(0, 3)), EndsWith("| Move to bottom, Remove from this playlist!"));
  EXPECT_THAT(outline(in_playlist(2, 3)), EndsWith("| Move to top, Remove from this playlist!"));
  // The same playlist offers renaming and deleting to user 7, who owns it, and adding to the
  // collection to user 8.
  EXPECT_EQ(outline(item::Playlist{{playlist}}, {.user_id = 7}),
            "Play, Shuffle | Rename…, Delete…!");
  EXPECT_EQ(outline(item::Playlist{{playlist}}, {.user_id = 8}),
            "Play, Shuffle | Add to collection");
  EXPECT_EQ(outline(item::Artist{}, {.is_liked = true}), "Play | Remove from collection");
}

// An artist without an id is skipped and does not use up one of the three places, so the fourth in
// the list still appears and "D" does not. Names may have 24 characters, counted as characters and
// not as bytes: the Russian one has exactly 24 and stays whole. A longer name keeps 23 plus "…",
// and blanks before the "…" are dropped, while leading ones stay.
TEST(MenuEntries, NameTheFirstThreeArtistsThatHavePages) {
  const ym_api::AlbumSummary album{.artists = {{"Ровно двадцать четыре бу", 1},
                                               {"No page"},
                                               {"Twenty-two characters! and more", 3},
                                               {"  Leads with blanks and runs on", 4},
                                               {"D", 5}}};
  EXPECT_THAT(outline(item::Album{album}),
              EndsWith("| Go to Ровно двадцать четыре бу, Go to Twenty-two characters!…, "
                       "Go to   Leads with blanks and…"));
}

TEST(MenuEntries, CarryWhatTheirActionsNeed) {
  // The message carries the track's id along with its index, and not the index alone.
  EXPECT_EQ(sent_by("Remove from this playlist", in_playlist(1, 3)),
            R"(RemoveFromPlaylist(PlaylistId { owner: 7, kind: 3 }, 1, "42"))");
  // The bottom is the last index, count - 1: with 3 tracks that is 2.
  EXPECT_THAT(sent_by("Move to bottom", in_playlist(1, 3)), EndsWith("from: 1, to: 2 }"));
  EXPECT_EQ(sent_by("Remove from queue", item::Track{bare_track, origin::Queue{4}}),
            R"(Player(Remove(4, "42")))");
  EXPECT_EQ(sent_by("Shuffle", item::Album{{.id = 9}}),
            "PlayRoute { route: Album(9), shuffle: true }");
  // The artist is already liked, so the same entry sends false to undo it.
  EXPECT_EQ(sent_by("Remove from collection", item::Artist{{.id = 9}}, {.is_liked = true}),
            "LikeArtist(9, false)");
}

struct MenuTest : Test {
  // The rows: two inactive ones, similar tracks, like, the submenu and dislike.
  MenuTest() {
    // Two playlists of the user's own, after the entry for a new one, give the submenu three rows,
    // 0 to 2.
    app.collection.playlists = ym_api::LibraryPlaylists{.own = {{playlist}, {playlist}}};
    send(msg::OpenMenu{{item::Track{unavailable_track}}});
  }

  // The returned task is dropped, so a test sees what the update did to the state and nothing that
  // would follow later.
  void send(const Message& message) { std::ignore = update_entry(app, message); }
  void press(Shortcut shortcut) { send(msg::Shortcut{shortcut}); }

  // The highlighted row, then ">" for an open submenu, then its highlighted row.
  std::string place() const {
    // "4>" is thus an open submenu with no row highlighted, and "" means no highlight at all. The
    // menu itself has to be open, since it is read without a check.
    const auto row = [](auto index) { return index ? std::to_string(*index) : ""; };
    return row(app.menu->highlight) + (app.menu->sub ? ">" + row(app.menu->sub->highlight) : "");
  }

  App app;
};

TEST_F(MenuTest, KeysAndThePointerMoveTheHighlight) {
  const auto key = [](Shortcut shortcut) { return msg::Shortcut{shortcut}; };
  // Each step goes on from the place the one before it reached. Keys skip the inactive rows 0 and
  // 1 and wrap round: down from nothing gives 2, and up from 2 gives 5. Hovering over row 4 opens
  // its submenu with no row chosen, and hovering there again keeps the row chosen since. The
  // pointer may rest on an inactive row, or on an index past the end such as 99, and Enter must
  // then do nothing.
  const std::pair<Message, std::string> steps[] = {
      {key(MenuEnter), ""},
      {key(MenuDown), "2"},
      {key(MenuIn), "2"},
      {key(MenuUp), "5"},
      {key(MenuUp), "4"},
      {key(MenuIn), "4>0"},
      {key(MenuUp), "4>2"},
      {key(MenuDown), "4>0"},
      {key(MenuOut), "4"},
      {msg::MenuHover{4}, "4>"},
      {key(MenuDown), "5"},
      {msg::MenuHover{4}, "4>"},
      {msg::MenuSubHover{1}, "4>1"},
      {msg::MenuHover{4}, "4>1"},
      {msg::MenuHover{0}, "0"},
      {key(MenuEnter), "0"},
      {msg::MenuHover{99}, "99"},
      {key(MenuEnter), "99"},
  };
  for (const auto& [message, expected] : steps) {
    send(message);
    // Later steps depend on this one, so the first mismatch ends the test.
    ASSERT_EQ(place(), expected) << message.debug_text();
  }
}

TEST_F(MenuTest, TheSubmenuScrollsAlongWithTheKeys) {
  send(msg::MenuHover{4});
  test_support::RecordingWindow window;
  // Entering highlights row 0, and two steps down reach 1 and 2. With three rows the offset is the
  // row divided by 2, so 0, 0.5 and 1. Leaving the submenu scrolls nothing.
  for (const Shortcut key : {MenuIn, MenuDown, MenuDown, MenuOut}) {
    const Task task = update_entry(app, msg::Shortcut{key});
    // The steps are run by hand because the window actions are in the task and not in the state.
    // Messages they send back are ignored.
    for (const auto& step : task.steps()) step(window, [](auto) {});
  }
  EXPECT_THAT(window.actions, ElementsAre("snap submenu 0", "snap submenu 0.5", "snap submenu 1"));
}

TEST_F(MenuTest, EnterLeadsThroughTheSubmenuToANewPlaylistForTheTrack) {
  send(msg::MenuHover{4});
  // The first Enter moves into the submenu, onto its first row, and the second chooses that row.
  // The new playlist's dialog has to remember the track, as the menu that knew it is closed by
  // then.
  press(MenuEnter);
  press(MenuEnter);
  EXPECT_FALSE(app.menu);
  EXPECT_THAT(app.sheet,
              Optional(VariantWith<dialog::NewPlaylist>(Field(
                  &dialog::NewPlaylist::add, Optional(Field(&ym_api::TrackSummary::id, "42"))))));
}

TEST_F(MenuTest, EscapeClosesOneThingAtATime) {
  // Together with the menu the fixture has opened, this makes six things that can be closed.
  app.drag.emplace();
  app.sheet.emplace();
  app.search = {.suggestions = {"glass"}, .suggestions_open = true};
  app.panel = PanelTab::Queue;
  app.now_playing = true;
  // The list below is in closing order. After press number n its first n items must be closed and
  // the others still open, so closing two at once, or in another order, fails.
  for (std::size_t closed = 1; closed <= 6; ++closed) {
    press(Action::Dismiss);
    const std::vector<bool> open{app.drag.has_value(),  app.menu.has_value(),
                                 app.sheet.has_value(), app.search.suggestions_open,
                                 app.panel.has_value(), app.now_playing};
    std::vector<bool> expected(closed, false);
    // Fills up the remaining places with true. After two presses the list reads false, false and
    // then four times true.
    expected.resize(open.size(), true);
    EXPECT_EQ(open, expected);
  }
}

TEST(Keys, StandForShortcutsInAnyLayout) {
  using enum toolkit::NamedKey;
  constexpr toolkit::Modifiers ctrl{.ctrl = true};
  constexpr toolkit::Modifiers shift{.shift = true};
  constexpr toolkit::Modifiers logo{.logo = true};
  constexpr bool held = true;
  // The typed character decides first: "p" on the key KeyR means P, and "/" works wherever the
  // layout puts it. The key's position is used for letters of another script, so "д" on KeyL
  // counts as L, and for unidentified keys, but not for "é". Holding a key repeats volume, seeking
  // and menu moves, but not toggles or track changes. An extra modifier mostly cancels a shortcut,
  // though Escape and Ctrl with an arrow put up with the logo key.
  const std::pair<toolkit::KeyPress, std::optional<Shortcut>> cases[] = {
      {{Space}, Action::TogglePlay},
      {{Space, "", {}, held}, std::nullopt},
      {{Space, "", logo}, std::nullopt},
      {{Escape, "", logo}, Action::Dismiss},
      {{ArrowUp, "", ctrl, held}, Action::VolumeUp},
      {{ArrowRight, "", {.ctrl = true, .logo = true}}, Action::Next},
      {{ArrowRight, "", ctrl, held}, std::nullopt},
      {{ArrowLeft, "", shift, held}, Action::SeekBack},
      {{ArrowRight, "", {.shift = true, .ctrl = true}}, std::nullopt},
      {{ArrowLeft, "", {.alt = true}}, Action::Back},
      {{ArrowDown, "", {}, held}, MenuDown},
      {{"/", "Digit7"}, Action::FocusSearch},
      {{".", "Slash"}, Action::FocusSearch},
      {{"/", "Slash", ctrl}, std::nullopt},
      {{"L", "KeyL", ctrl}, Action::ToggleLike},
      {{"l", "KeyL"}, std::nullopt},
      {{"l", "KeyL", ctrl, held}, std::nullopt},
      {{"l", "KeyL", {.shift = true, .ctrl = true}}, std::nullopt},
      {{"p", "KeyR", ctrl}, Action::NowPlaying},
      {{"д", "KeyL", ctrl}, Action::ToggleLike},
      {{"х", "BracketLeft", ctrl}, Action::Back},
      {{"б", "Comma", ctrl}, shortcut::Go{route::Settings{}}},
      {{"é", "Digit2", ctrl}, std::nullopt},
      {{toolkit::Unidentified{}, "Digit2", ctrl}, shortcut::Go{route::Wave{}}},
      {{"6", "Digit6", ctrl}, std::nullopt},
  };
  for (const auto& test : cases) {
    // The number printed is the case's position in the table, counted from 0.
    EXPECT_TRUE(shortcut_for_key(test.first) == test.second) << "case " << &test - cases;
  }
}

}  // namespace
}  // namespace app
