// Everything that the running program knows. Only the GUI thread touches it: the update changes it,
// the views read it, and tasks get copies.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "app/content.hpp"
#include "app/covers.hpp"
#include "app/message.hpp"
#include "app/overlays.hpp"
#include "app/route.hpp"
#include "app/search.hpp"
#include "app/settings.hpp"
#include "app/sign_in.hpp"
#include "app/ticket.hpp"
#include "desktop/color_scheme.hpp"
#include "player/media.hpp"
#include "player/queue.hpp"
#include "style/theme.hpp"
#include "toolkit/task.hpp"

namespace app {

namespace phase {

// The stored session is being restored.
struct Checking {};
struct SignIn {
  SignInScreen screen;
};
struct SigningIn {
  bool pasted_token = false;
};
struct Offline {};
using ym_api::SignedIn;

}  // namespace phase

using SessionPhase =
    std::variant<phase::Checking, phase::SignIn, phase::SigningIn, phase::Offline, phase::SignedIn>;

// See app/update/edit.hpp.
struct PendingEdits {
  std::deque<toolkit::Task<Message>> unanswered;  // only the first has been started
  std::vector<RefreshTarget> stale;               // reloaded once none is left
};

// What a sign-out puts back as it was at the start.
struct UserState {
  Ticket session_ticket = new_ticket();
  Ticket liked_ids_ticket;  // null unless they are loading
  Ticket language_ticket;   // of the latest switch
  PendingEdits edits;

  Navigation navigation;
  SearchState search;
  Collection collection;
  ym_api::LikedIds liked_ids;
  Browse browse;
  WavePage wave_page;
  // Read these three with `entry_of`.
  std::map<Route, PageState> page_cache;
  std::map<std::size_t, LoadState<PlaylistList>> genre_pages;  // by the genre's index
  std::unordered_map<std::string, LyricsEntry> lyrics;         // by track id
  std::optional<msg::PlayRoute> pending_play;                  // waits for its page

  std::optional<PlaylistDialog> sheet;
  std::optional<PanelTab> panel;
  bool now_playing = false;
};

struct App : UserState {
  SessionPhase session;

  player::PlayQueue queue;
  player::MediaControls media;
  std::optional<std::size_t> lyrics_line;  // where the lyrics panel was last scrolled to
  float wave_phase = 0;

  std::optional<Menu> menu;
  std::optional<DragState> drag;
  std::optional<Toast> toast;

  Settings settings;
  std::optional<Instant> volume_unsaved_since;
  desktop::SchemeMode desktop_scheme = desktop::SchemeMode::Dark;
  style::Theme theme = style::Theme::Dark;

  CoverCache covers;
};

// Null in every other phase.
const phase::SignedIn* signed_in(const App& app);

// False while the liked tracks are not loaded.
bool is_liked(const App& app, const std::string& track_id);

// Whether this is the track of the queue's current entry.
bool is_current(const App& app, const std::string& track_id);

// Of the queue's current entry; not loaded when there is none.
const LyricsEntry& current_lyrics(const App& app);

// Chooses the theme by the appearance setting and the desktop's colour scheme.
void apply_theme(App& app);

}  // namespace app
