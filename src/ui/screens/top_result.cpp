/*
 * Turns a search's best match into one pressable card. std::visit hands the item to the top_result
 * overload for its type, which reduces it to a TopResult, and from there the layout no longer
 * depends on the kind it draws.
 */
#include "ui/screens/top_result.hpp"

#include <string>
#include <vector>

#include "ui/vocabulary.hpp"
#include "ui/widgets/cover.hpp"
#include "ui/widgets/page_pieces.hpp"

namespace ui {
namespace {

namespace route = app::route;

// The defaults suit a match that opens a page: a square cover and a chevron. An overload names
// just the fields it sets, in the order declared here, as designated initialisers require.
struct TopResult {
  Cover cover;
  bool circular = false;
  std::string title;
  std::string subtitle;
  UiIcon icon = UiIcon::ChevronRight;
  AnyMessage on_press;
};

// The message holds a list of this one track; the other tracks found aren't part of it.
TopResult top_result(const ym_api::TrackSummary& track) {
  return {.cover = cover_of(track, large_cover),
          .title = ym_api::track_display_title(track),
          .subtitle = tr_format("Track · {}", {ym_api::artists_line(track.artists)}),
          .icon = UiIcon::Play,
          .on_press = msg::PlayTracks{std::vector{track}}};
}

TopResult top_result(const ym_api::AlbumSummary& album) {
  return {.cover = cover_of(album, large_cover),
          .title = ym_api::album_display_title(album),
          .subtitle = dotted(
              {tr(ym_api::album_kind_label(album.kind)), ym_api::artists_line(album.artists)}),
          .on_press = msg::Navigate{route::Album{album.id}}};
}

TopResult top_result(const ym_api::ArtistSummary& artist) {
  return {.cover = cover_of(artist, large_cover),
          .circular = true,
          .title = artist.name,
          .subtitle = std::string(tr("Artist")),
          .on_press = msg::Navigate{route::Artist{artist.id}}};
}

TopResult top_result(const ym_api::PlaylistSummary& playlist) {
  return {.cover = cover_of(playlist, large_cover),
          .title = playlist.title,
          .subtitle = dotted({tr("Playlist"), playlist.owner_name}),
          .on_press = msg::Navigate{route::Playlist{playlist.id}}};
}

}  // namespace

Element top_result_view(const PageContext& page, const ym_api::SearchItem& best) {
  const AppPalette& palette = page.palette;
  // The overload is chosen at compile time for each type in SearchItem, so a new kind needs a
  // top_result before this builds.
  const TopResult result = std::visit([](const auto& item) { return top_result(item); }, best);
  const float side = page.narrow() ? 72 : 108;
  // Half the side rounds an artist's cover to a circle: 54 of 108, or 36 of 72 when narrow.
  const Element cover =
      cover_view(page.app.covers, result.cover, side, result.circular ? side / 2 : 10);
  const Element words = column({section_label(palette, tr("Top result")),
                                label(result.title, display(page.narrow() ? 18 : 24), palette.text),
                                label(result.subtitle, regular(13), palette.text_muted)})
                            .spacing(6)
                            .width(fill);
  const Element badge = container(icon_view(result.icon, palette.on_accent))
                            .style(accent_pill_style(palette))
                            .center()
                            .size(44);
  // The whole row is the button and the badge has no message of its own, so a narrow window can
  // leave it out without losing an action.
  return button(row({cover, words, page.narrow() ? Element() : badge})
                    .spacing(20)
                    .align(Align::Center))
      .style(result_card_style(palette))
      .padding(18)
      .on_press(result.on_press);
}

}  // namespace ui
