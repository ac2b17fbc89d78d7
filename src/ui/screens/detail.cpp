/*
 * Builds the page of an album, an artist or a playlist from the entry that the page cache holds
 * for the current route. detail_view picks the texts for the route, answers a page that no longer
 * exists with a note, and leaves the other states to when_loaded. Once there is data, std::visit
 * picks the loaded_page overload for its type, and that puts a header above the tracks or cards.
 * Nothing here changes the app's state: the buttons only carry messages, built from the state at
 * the time of drawing.
 */
#include "ui/screens/detail.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/text.hpp"
#include "i18n/counts.hpp"
#include "ui/screens/detail_header.hpp"
#include "ui/vocabulary.hpp"
#include "ui/widgets/cards.hpp"
#include "ui/widgets/track_list.hpp"

namespace ui {
namespace {

namespace route = app::route;

// The heart shows the present state, while the message given by the callers asks for the opposite
// one.
Element like_button(const AppPalette& palette, bool liked, AnyMessage message) {
  const Element heart =
      liked ? icon_view(UiIcon::HeartFilled, palette.danger) : icon_view(UiIcon::Heart);
  return button(heart).style(secondary_button(palette)).padding(10).on_press(std::move(message));
}

Element detail_action_button(const AppPalette& palette, UiIcon icon, std::string_view title,
                             AnyMessage message) {
  return button(row({icon_view(icon), label(title, medium(13))}).spacing(6).align(Align::Center))
      .style(secondary_button(palette))
      .padding({8, 14})
      .on_press(std::move(message));
}

std::string length_of(const ym_api::TrackList& tracks) {
  return tracks_summary(tracks.size(), app::total_duration(tracks));
}

// An artist without an id has no page to go to, so the name stays plain text among the links.
Element artist_links(const AppPalette& palette, const std::vector<ym_api::ArtistRef>& artists) {
  Elements links;
  for (const auto& [name, id] : artists) {
    const Element words = label(name, medium(14), palette.text);
    links.push_back(id ? button(words).on_press(msg::Navigate{route::Artist{*id}}) : words);
  }
  return wrapping_row(std::move(links), 12, 2);
}

Element loaded_page(const PageContext& page, const ym_api::page::Album& loaded) {
  const ym_api::AlbumSummary& album = loaded.info.album;
  const bool liked = page.app.liked_ids.albums.contains(album.id);
  // A missing year or label is handed to dotted as an empty string, so the header needs no
  // separate case for it.
  const DetailHeader header{
      .cover = cover_of(album, large_cover),
      .kicker = dotted({tr(ym_api::album_kind_label(album.kind)),
                        album.year ? std::to_string(*album.year) : ""}),
      .title = ym_api::album_display_title(album),
      .subtitle = artist_links(page.palette, album.artists),
      .info = dotted({length_of(loaded.tracks), loaded.info.label.value_or("")}),
      .actions = {like_button(page.palette, liked, msg::LikeAlbum{album.id, !liked})},
  };
  // The header already shows the cover and the album, so the rows leave both out.
  return column({detail_header(page, header), play_shuffle_buttons(page, "", loaded.tracks),
                 track_list_view(page, loaded.tracks, {.show_covers = false, .show_album = false})})
      .spacing(28);
}

// With the genres rock and jazz this reads "Artist · rock, jazz", and without genres just
// "Artist".
std::string artist_kicker(const ym_api::ArtistSummary& artist) {
  if (artist.genres.empty()) return std::string(tr("Artist"));
  return tr_format("Artist · {}", {fmt::to_string(fmt::join(artist.genres, ", "))});
}

// Monthly listeners come first, likes stand in when they are unknown, and with neither the line is
// empty. Russian needs three forms, as for 1, 2 and 5, where English needs two.
std::string audience(const ym_api::ArtistPage& info) {
  if (const auto listeners = info.monthly_listeners) {
    return i18n::count_phrase(static_cast<std::int64_t>(*listeners),
                              {"listener a month", "listeners a month"},
                              {"слушатель в месяц", "слушателя в месяц", "слушателей в месяц"});
  }
  if (const auto likes = info.artist.likes) {
    return i18n::count_phrase(static_cast<std::int64_t>(*likes), {"like", "likes"},
                              {"лайк", "лайка", "лайков"});
  }
  return {};
}

// Without tracks the result is an empty element, so no heading stands over nothing.
Element popular_section(const PageContext& page, const ym_api::TrackList& tracks) {
  if (tracks.empty()) return {};
  return section(
      page, tr("Popular tracks"),
      column({play_shuffle_buttons(page, "", tracks), track_list_view(page, tracks)}).spacing(14));
}

// Only the popular tracks can be played from here. The albums, clips and similar artists are cards
// in sections of their own.
Element loaded_page(const PageContext& page, const ym_api::page::Artist& loaded) {
  const ym_api::ArtistPage& info = loaded.info;
  const bool liked = page.app.liked_ids.artists.contains(info.artist.id);
  const DetailHeader header{
      .cover = cover_of(info.artist, large_cover),
      .circular = true,
      .kicker = artist_kicker(info.artist),
      .title = info.artist.name,
      .info = audience(info),
      .actions = {like_button(page.palette, liked, msg::LikeArtist{info.artist.id, !liked})},
  };
  return column({detail_header(page, header), popular_section(page, loaded.popular),
                 card_section(page, tr("Albums"), info.albums),
                 card_section(page, tr("Appears on"), info.also_albums),
                 card_section(page, tr("Clips"), info.clips),
                 card_section(page, tr("Similar artists"), info.similar)})
      .spacing(34);
}

// Renaming and deleting open a dialog first, while the visibility changes at once.
Elements owner_actions(const AppPalette& palette, const ym_api::PlaylistSummary& playlist) {
  // One message serves both buttons because it holds the opposite of the present visibility: a
  // public playlist gets "Make private" and a message with false.
  const msg::SetPlaylistPublic flip{playlist.id, !playlist.is_public};
  return {
      detail_action_button(palette, UiIcon::Pencil, tr("Rename"),
                           msg::OpenSheet{app::dialog::Rename{playlist.id, playlist.title}}),
      playlist.is_public ? detail_action_button(palette, UiIcon::Lock, tr("Make private"), flip)
                         : detail_action_button(palette, UiIcon::Globe, tr("Make public"), flip),
      detail_action_button(palette, UiIcon::Trash2, tr("Delete"),
                           msg::OpenSheet{app::dialog::ConfirmDelete{playlist.id, playlist.title}}),
  };
}

// The owner gets the editing actions in place of the like button, so one's own playlist can't be
// liked from here.
Element playlist_header(const PageContext& page, const ym_api::page::Playlist& loaded, bool own) {
  const AppPalette& palette = page.palette;
  const ym_api::PlaylistSummary& playlist = loaded.info.playlist;
  const bool liked = page.app.liked_ids.playlists.contains(playlist.id);
  const DetailHeader header{
      .cover = cover_of(playlist, large_cover),
      .kicker = tr_format("Playlist · {}", {playlist.is_public ? tr("Public") : tr("Private")}),
      .title = playlist.title,
      .subtitle = label(playlist.owner_name, medium(14), palette.text),
      .info = length_of(loaded.tracks),
      .actions =
          own ? owner_actions(palette, playlist)
              : Elements{like_button(palette, liked, msg::LikePlaylist{playlist.id, !liked})},
  };
  return detail_header(page, header);
}

Element loaded_page(const PageContext& page, const ym_api::page::Playlist& loaded) {
  const ym_api::PlaylistKey key = loaded.info.playlist.id;
  // Needs a signed-in account, as the result of signed_in is dereferenced directly. Ownership
  // decides both the header's actions and whether the tracks can be reordered.
  const bool own = key.owner == app::signed_in(page.app)->account.uid;
  auto parts = column({playlist_header(page, loaded, own)}).spacing(28);
  if (const auto& description = loaded.info.description) {
    parts.push(note_text_view(page.palette, *description).max_width(640));
  }
  // An empty playlist ends here, keeping its header and description but without play buttons or a
  // list.
  if (loaded.tracks.empty()) {
    return parts.push(note_text_view(page.palette, tr("This playlist is empty.")));
  }
  // The key is what makes the list reorderable and tells it which playlist to change, so it is
  // given only for the user's own.
  const TrackListOptions options{.reorderable = own ? std::optional(key) : std::nullopt};
  return parts.push(play_shuffle_buttons(page, "", loaded.tracks))
      .push(track_list_view(page, loaded.tracks, options));
}

// Holds views and owns no text, so what tr returns must outlive it.
struct Wording {
  std::string_view what, waiting, gone;
};

// Any route that is neither an album nor an artist gets the playlist's wording, so a new kind of
// page needs its own branch above the last return.
Wording wording(const app::Route& route) {
  if (std::holds_alternative<route::Album>(route)) {
    return {tr("the album"), tr("Loading the album…"),
            tr("This album isn't available on Yandex Music any more.")};
  }
  if (std::holds_alternative<route::Artist>(route)) {
    return {tr("the artist"), tr("Loading the artist…"),
            tr("This artist isn't available on Yandex Music any more.")};
  }
  return {tr("the playlist"), tr("Loading the playlist…"),
          tr("This playlist isn't available on Yandex Music any more.")};
}

// Null means there was no error. Both the kind and the text must match, so that a failed
// connection, say, isn't taken for a page that was removed.
bool is_gone(const ym_api::ClientError* error) {
  return error && error->kind == ym_api::ClientError::Api &&
         base::contains(error->text, "not found");
}

}  // namespace

Element detail_view(const PageContext& page) {
  const app::Route& route = page.app.navigation.current;
  const auto& entry = app::entry_of(page.app.page_cache, route);
  const auto [what, waiting, gone] = wording(route);
  // Checked ahead of when_loaded, which is given a message that navigates to this same route:
  // loading again wouldn't bring back what is gone.
  if (is_gone(entry.error())) return note_text_view(page.palette, gone);
  return when_loaded(page, entry, {what, waiting, msg::Navigate{route}}, [&](const auto& detail) {
    // Every type the variant can hold needs a loaded_page overload, or this doesn't compile.
    return std::visit([&](const auto& loaded) { return loaded_page(page, loaded); }, detail);
  });
}

}  // namespace ui
