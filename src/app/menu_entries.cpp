/*
 * Builds the context menu for a track, album, playlist or artist as sections of entries.
 * `menu_facts` first reads from the state what the menu depends on, such as likes and own
 * playlists; `menu_entries` then turns the item and those facts into sections without looking at
 * the state again. An entry carries a message to send, a mark that it opens the submenu, or no
 * action when it is unavailable. `submenu_entries` fills that submenu from the same facts.
 */
#include "app/menu_entries.hpp"

#include <string_view>
#include <utility>

#include "app/state.hpp"
#include "base/match.hpp"
#include "base/text.hpp"
#include "i18n/translate.hpp"

namespace app {
namespace {

using style::UiIcon;
using ym_api::TrackSummary;
using Sections = std::vector<MenuSection>;

constexpr std::size_t max_artist_entries = 3;
constexpr std::size_t max_name_length = 24;  // in characters

MenuEntry menu_entry(UiIcon icon, std::string_view english_label, MenuAction action) {
  return {icon, std::string(i18n::tr(english_label)), std::move(action)};
}

MenuEntry dangerous(MenuEntry entry) {
  entry.danger = true;
  return entry;
}

// The entry stays in the menu without an action, so the menu keeps its shape for tracks that
// cannot be played.
MenuEntry if_available(const TrackSummary& track, MenuEntry entry) {
  if (!track.available) entry.action.reset();
  return entry;
}

// The ellipsis counts towards the limit: a name of 24 characters stays whole, while one of 25
// keeps its first 23 and gains "…". Spaces at the cut are trimmed, so the result can be shorter.
std::string shorten_name(const std::string& name) {
  if (base::first_characters(name, max_name_length) == name) return name;
  return std::string(base::trim_end(base::first_characters(name, max_name_length - 1))) + "…";
}

void add_artist_entries(MenuSection& section, const std::vector<ym_api::ArtistRef>& artists) {
  // Counted from what the section already holds, so an album entry in front does not use up one of
  // the three places. Artists without an id have no page to open and are passed over without being
  // counted.
  const auto limit = section.size() + max_artist_entries;
  for (const auto& artist : artists) {
    if (!artist.id || section.size() == limit) continue;
    section.push_back({UiIcon::User, i18n::tr_format("Go to {}", {shorten_name(artist.name)}),
                       msg::Navigate{route::Artist{*artist.id}}});
  }
}

MenuEntry play_entry(const Route& route) {
  return menu_entry(UiIcon::Play, "Play", msg::PlayRoute{route, false});
}

// The flag in the message is the shuffle; the two entries are otherwise the same request.
MenuSection play_shuffle_entries(const Route& route) {
  return {play_entry(route), menu_entry(UiIcon::Shuffle, "Shuffle", msg::PlayRoute{route, true})};
}

// The caller builds `toggle` to do the opposite of the present state, while `liked` picks the icon
// and the label. Both must come from the same fact, or the label would promise the wrong thing.
MenuSection collection_entries(bool liked, Message toggle) {
  return {liked ? menu_entry(UiIcon::HeartFilled, "Remove from collection", toggle)
                : menu_entry(UiIcon::Heart, "Add to collection", toggle)};
}

MenuEntry play_next_entry(const TrackSummary& track) {
  return menu_entry(UiIcon::SkipForward, "Play next", msg::PlayNext{track});
}

MenuSection queued_track_entries(const TrackSummary& track, std::size_t pos) {
  return {if_available(track, menu_entry(UiIcon::Play, "Play now", player::msg::JumpTo{pos})),
          if_available(track, play_next_entry(track)),
          menu_entry(UiIcon::X, "Remove from queue", player::msg::Remove{pos, track.id})};
}

// For the track that is playing, skipping takes the place of "Play next". Similar tracks are
// offered even when the track itself is unavailable.
MenuSection listed_track_entries(const TrackSummary& track, bool is_current) {
  const auto skip = menu_entry(UiIcon::SkipForward, "Next track", msg::SkipFromMenu{});
  return {
      if_available(track, is_current ? skip : play_next_entry(track)),
      if_available(track, menu_entry(UiIcon::ListMusic, "Add to queue", msg::AddToQueue{track})),
      menu_entry(UiIcon::AudioLines, "Play similar tracks", msg::PlaySimilar{track})};
}

MenuSection taste_entries(const TrackSummary& track, const MenuContext& context) {
  const Message like = msg::LikeTrack{track, !context.is_liked};
  return {
      context.is_liked ? menu_entry(UiIcon::HeartFilled, "Remove from Liked tracks", like)
                       : menu_entry(UiIcon::Heart, "Add to Liked tracks", like),
      menu_entry(UiIcon::Plus, "Add to playlist", OpensSubmenu{}),
      menu_entry(UiIcon::Ban,
                 context.is_disliked ? "Recommend this track again" : "Don't recommend this track",
                 msg::DislikeTrack{track, !context.is_disliked})};
}

// May come out empty, for a track with neither an album nor an artist id. `menu_entries` drops
// such sections.
MenuSection go_to_entries(const TrackSummary& track) {
  MenuSection section;
  if (track.album) {
    section.push_back(
        menu_entry(UiIcon::Disc3, "Go to album", msg::Navigate{route::Album{track.album->id}}));
  }
  add_artist_entries(section, track.artists);
  return section;
}

// Leaves out moves that would change nothing: the first track has no "Move to top", the last no
// "Move to bottom", and a single track has neither.
MenuSection playlist_place_entries(const TrackSummary& track, const PlaylistPlace& place) {
  const auto move_to = [&](std::size_t to) {
    return msg::MovePlaylistTrack{place.key, track, place.index, to};
  };
  MenuSection section;
  if (place.index > 0) {
    section.push_back(menu_entry(UiIcon::ArrowUpToLine, "Move to top", move_to(0)));
  }
  // Written as an addition because `count - 1` would wrap for a count of zero. Past this test the
  // subtraction below is safe from that.
  if (place.index + 1 < place.count) {
    section.push_back(
        menu_entry(UiIcon::ArrowDownToLine, "Move to bottom", move_to(place.count - 1)));
  }
  section.push_back(
      dangerous(menu_entry(UiIcon::Trash2, "Remove from this playlist",
                           msg::RemoveFromPlaylist{place.key, place.index, track.id})));
  return section;
}

Sections sections_of(const item::Track& target, const MenuContext& context) {
  const auto& [track, from] = target;
  const auto* queued = std::get_if<origin::Queue>(&from);
  const auto* listed = std::get_if<origin::List>(&from);
  // A queued track gets entries that act on its position in the queue, a listed one entries that
  // add it there. The last section is filled only for a track shown in a playlist that gives its
  // place.
  return {queued ? queued_track_entries(track, queued->pos)
                 : listed_track_entries(track, context.is_current),
          taste_entries(track, context), go_to_entries(track),
          listed && listed->playlist ? playlist_place_entries(track, *listed->playlist)
                                     : MenuSection{}};
}

Sections sections_of(const item::Album& target, const MenuContext& context) {
  const auto id = target.album.id;
  MenuSection artists;
  add_artist_entries(artists, target.album.artists);
  return {play_shuffle_entries(route::Album{id}),
          collection_entries(context.is_liked, msg::LikeAlbum{id, !context.is_liked}), artists};
}

MenuSection own_playlist_entries(const ym_api::PlaylistSummary& playlist) {
  // Both entries open a dialog first, so nothing is renamed or deleted by the menu itself.
  const msg::OpenSheet rename{dialog::Rename{playlist.id, playlist.title}};
  const msg::OpenSheet confirm{dialog::ConfirmDelete{playlist.id, playlist.title}};
  return {menu_entry(UiIcon::Pencil, "Rename…", rename),
          dangerous(menu_entry(UiIcon::Trash2, "Delete…", confirm))};
}

Sections sections_of(const item::Playlist& target, const MenuContext& context) {
  // The owner decides the second section: the user's own playlists can be renamed and deleted,
  // those of others added to or removed from the collection.
  const auto key = target.playlist.id;
  return {play_shuffle_entries(route::Playlist{key}),
          key.owner == context.user_id
              ? own_playlist_entries(target.playlist)
              : collection_entries(context.is_liked, msg::LikePlaylist{key, !context.is_liked})};
}

// An artist gets "Play" without "Shuffle", unlike albums and playlists.
Sections sections_of(const item::Artist& target, const MenuContext& context) {
  const auto id = target.artist.id;
  return {{play_entry(route::Artist{id})},
          collection_entries(context.is_liked, msg::LikeArtist{id, !context.is_liked})};
}

}  // namespace

MenuContext menu_facts(const App& app, const PlayItem& target) {
  MenuContext facts;
  if (const auto* playlists = app.collection.playlists.value()) {
    // Stays empty until the playlists are loaded, and the submenu then offers just a new one.
    facts.own_playlists = playlists->own;
  }
  if (const auto* session = signed_in(app)) facts.user_id = session->account.uid;
  const auto& ids = app.liked_ids;
  // Fills in the facts that suit the kind of item. Whether it is playing or disliked is worked out
  // for tracks alone, and the other kinds keep the defaults.
  base::match(
      target,
      [&](const item::Track& item) {
        facts.is_current = is_current(app, item.track.id);
        facts.is_liked = is_liked(app, item.track.id);
        facts.is_disliked = ids.disliked_tracks.contains(item.track.id);
      },
      [&](const item::Album& item) { facts.is_liked = ids.albums.contains(item.album.id); },
      [&](const item::Playlist& item) {
        facts.is_liked = ids.playlists.contains(item.playlist.id);
      },
      [&](const item::Artist& item) { facts.is_liked = ids.artists.contains(item.artist.id); });
  return facts;
}

std::vector<MenuSection> menu_entries(const PlayItem& target, const MenuContext& context) {
  // The overload of `sections_of` is chosen by the kind of item, so a new kind in PlayItem does
  // not compile until it has one.
  auto sections = std::visit([&](const auto& item) { return sections_of(item, context); }, target);
  // Sections are built without regard to being empty, and the empty ones are removed here, so
  // callers need not check for them.
  std::erase_if(sections, [](const MenuSection& section) { return section.empty(); });
  return sections;
}

MenuSection submenu_entries(const PlayItem& target, const MenuContext& context) {
  const auto* item = std::get_if<item::Track>(&target);
  if (!item) return {};
  // The new playlist comes first and takes the track along, so the submenu has an entry even when
  // the user has no playlists.
  MenuSection entries{menu_entry(UiIcon::Plus, "New playlist…",
                                 msg::OpenSheet{dialog::NewPlaylist{.add = item->track}})};
  for (const auto& playlist : context.own_playlists) {
    entries.push_back(
        {UiIcon::ListMusic, playlist.title, msg::AddToPlaylist{playlist.id, item->track}});
  }
  return entries;
}

bool opens_submenu(const MenuEntry& entry) {
  return entry.action && std::holds_alternative<OpensSubmenu>(*entry.action);
}

// Null both for an unavailable entry and for one that opens the submenu. The pointer leads into
// `entry` and is valid no longer than the entry is.
const Message* entry_message(const MenuEntry& entry) {
  return entry.action ? std::get_if<Message>(&*entry.action) : nullptr;
}

}  // namespace app
