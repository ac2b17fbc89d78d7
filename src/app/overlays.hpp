// What lies over or beside the page for a while: a dialog, a menu, a drag, a toast, the side panel.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "app/clock.hpp"
#include "ym_api/summaries.hpp"

namespace app {

namespace dialog {

struct NewPlaylist {
  std::string name;
  std::optional<ym_api::TrackSummary> add;  // goes in once the playlist exists
};
BOOST_DESCRIBE_STRUCT(NewPlaylist, (), (name, add))

struct Rename {
  ym_api::PlaylistKey id;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(Rename, (), (id, name))

struct ConfirmDelete {
  ym_api::PlaylistKey id;
  std::string title;
};
BOOST_DESCRIBE_STRUCT(ConfirmDelete, (), (id, title))

}  // namespace dialog

using PlaylistDialog = std::variant<dialog::NewPlaylist, dialog::Rename, dialog::ConfirmDelete>;

// A track's place in one of the user's own playlists.
struct PlaylistPlace {
  ym_api::PlaylistKey key;
  std::size_t index = 0;
  std::size_t count = 0;
};

namespace origin {

struct List {
  std::optional<PlaylistPlace> playlist;
};
BOOST_DESCRIBE_STRUCT(List, (), (playlist))

struct PlayerBar {};

struct Queue {
  std::size_t pos = 0;  // in the play order
};
BOOST_DESCRIBE_STRUCT(Queue, (), (pos))

}  // namespace origin

// Where a track's menu was opened.
using TrackOrigin = std::variant<origin::List, origin::PlayerBar, origin::Queue>;

namespace item {

struct Track {
  ym_api::TrackSummary track;
  TrackOrigin from;
};
BOOST_DESCRIBE_STRUCT(Track, (), (track, from))

struct Album {
  ym_api::AlbumSummary album;
};
struct Playlist {
  ym_api::PlaylistSummary playlist;
};
struct Artist {
  ym_api::ArtistSummary artist;
};

}  // namespace item

// What a menu is for.
using PlayItem = std::variant<item::Track, item::Album, item::Playlist, item::Artist>;

// In window coordinates.
namespace anchor {

// The pointer.
struct Point {
  float x = 0;
  float y = 0;
};

// The bounds of a menu button.
struct Below {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

}  // namespace anchor

using MenuAnchor = std::variant<anchor::Point, anchor::Below>;

struct Submenu {
  std::optional<std::size_t> highlight;
};

// The entries are not stored; see app/menu_entries.hpp.
struct Menu {
  PlayItem target;
  MenuAnchor anchor;
  std::optional<std::size_t> highlight;  // counted through all the sections
  std::optional<Submenu> sub;            // none while the submenu is closed
};
BOOST_DESCRIBE_STRUCT(Menu, (), (target, anchor, highlight, sub))

struct DragState {
  ym_api::PlaylistKey playlist;
  ym_api::TrackSummary track;
  std::size_t from = 0;
  std::size_t over = 0;  // the row under the pointer
};

struct Toast {
  std::string text;  // translated
  Instant shown_at;
};

BOOST_DEFINE_ENUM_CLASS(PanelTab, Queue, Lyrics)

}  // namespace app
