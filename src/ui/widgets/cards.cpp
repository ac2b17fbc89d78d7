/*
 * Turns the service's summaries of albums, artists, playlists and clips into pressable cards.
 * Their card_view fills a CardSpec, card lays out cover and caption, and card_frame wraps both in
 * a button; album, artist and playlist cards then get a context menu. Station tiles skip CardSpec
 * and go to card_frame directly. The width comes from cover_side in card_frame as in card_grid, so
 * a card and the grid cell that holds it stay equally wide.
 */
#include "ui/widgets/cards.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "i18n/counts.hpp"
#include "ui/vocabulary.hpp"
#include "ui/widgets/anchor.hpp"
#include "ui/widgets/cover.hpp"
#include "ui/widgets/time_text.hpp"

namespace ui {
namespace {

namespace route = app::route;

constexpr float card_padding = 6;
constexpr float caption_gap = 9;
// card_grid reserves this height without measuring, so it has to keep up with the fonts and line
// spacing in card.
constexpr float caption_height = 37;  // a title over a subtitle
constexpr float card_gap = 12;
constexpr float line_gap = 14;
constexpr int station_icon_pixels = 200;

struct CardSpec {
  Cover cover;
  bool circular = false;
  std::string title;
  std::string subtitle;
  // Stands after the caption's lines; only clips set it, to their heart.
  Element trailing;
  AnyMessage on_press;
};

// Covers shrink rather than stand in a single file.
float cover_side(const PageContext& page) {
  // Two cards and the gap between them must fit across the page. At a width of 300 the side is
  // floor(288 / 2) - 12 = 132; from 372 on the cap of 168 holds.
  return std::min(168.0f, std::floor((page.width - card_gap) / 2) - 2 * card_padding);
}

Element card_frame(const PageContext& page, Element picture, Element caption, AnyMessage on_press) {
  const Element content =
      column({std::move(picture), std::move(caption)}).spacing(caption_gap).width(cover_side(page));
  return button(content)
      .style(list_row_style(page.palette))
      .padding(card_padding)
      .on_press(std::move(on_press));
}

Element card(const PageContext& page, const CardSpec& spec) {
  const float side = cover_side(page);
  const Element lines = column({label(spec.title, medium(14), page.palette.text),
                                label(spec.subtitle, regular(13), page.palette.text_muted)})
                            .spacing(2)
                            .width(fill);
  // A radius of half the side turns the square cover into a circle.
  return card_frame(page,
                    cover_view(page.app.covers, spec.cover, side, spec.circular ? side / 2 : 10),
                    row({lines, spec.trailing}).spacing(4).align(Align::Center), spec.on_press);
}

std::string album_subtitle(const ym_api::AlbumSummary& album) {
  const auto lead = album.artists.empty() ? std::string(tr(ym_api::album_kind_label(album.kind)))
                                          : ym_api::artists_line(album.artists);
  // dotted drops the empty string, so an album without a year shows its lead alone, with no
  // separator after it.
  return dotted({lead, album.year ? std::to_string(*album.year) : ""});
}

std::string tracks_subtitle(const ym_api::PlaylistSummary& playlist) {
  return dotted({playlist.owner_name, i18n::plural_tracks(playlist.track_count)});
}

// Owner and track count stand in when there is no description, as for every playlist that is not a
// personal one.
Element playlist_card(const PageContext& page, const ym_api::PlaylistSummary& playlist,
                      const std::optional<std::string>& description) {
  const CardSpec spec{.cover = cover_of(playlist, large_cover),
                      .title = playlist.title,
                      .subtitle = description.value_or(tracks_subtitle(playlist)),
                      .on_press = msg::Navigate{route::Playlist{playlist.id}}};
  return with_context_menu(card(page, spec), app::item::Playlist{playlist});
}

// The icon sits at 96 in the centre of a square as large as a cover, filled with the station's
// colour, or with the raised surface colour when tile_color finds none.
Element station_card_view(const PageContext& page, const ym_api::StationSummary& station) {
  const Cover icon{.url = ym_api::cover_url_sized(station.icon_uri, station_icon_pixels)};
  const Color color = tile_color(station.color).value_or(page.palette.surface_raised);
  const Element tile = container(cover_view(page.app.covers, icon, 96, 0))
                           .style(colour_swatch_style(color))
                           .center()
                           .size(cover_side(page));
  return card_frame(page, tile, label(station.name, medium(14), page.palette.text),
                    msg::PlayWave{station.id});
}

}  // namespace

Element card_view(const PageContext& page, const ym_api::AlbumSummary& album) {
  const CardSpec spec{.cover = cover_of(album, large_cover),
                      .title = ym_api::album_display_title(album),
                      .subtitle = album_subtitle(album),
                      .on_press = msg::Navigate{route::Album{album.id}}};
  return with_context_menu(card(page, spec), app::item::Album{album});
}

Element card_view(const PageContext& page, const ym_api::ArtistSummary& artist) {
  const CardSpec spec{
      .cover = cover_of(artist, large_cover),
      .circular = true,
      .title = artist.name,
      .subtitle = artist.genres.empty() ? std::string(tr("Artist")) : artist.genres.front(),
      .on_press = msg::Navigate{route::Artist{artist.id}}};
  return with_context_menu(card(page, spec), app::item::Artist{artist});
}

Element card_view(const PageContext& page, const ym_api::PlaylistSummary& playlist) {
  return playlist_card(page, playlist, std::nullopt);
}

Element card_view(const PageContext& page, const ym_api::PersonalPlaylist& personal) {
  return playlist_card(page, personal.playlist, personal.description);
}

Element card_view(const PageContext& page, const ym_api::ClipSummary& clip) {
  // The heart's message carries the state wanted after the press, the opposite of this one.
  const bool liked = page.app.liked_ids.clips.contains(clip.id);
  return card(
      page, {.cover = cover_of(clip, large_cover),
             .title = clip.title,
             .subtitle = dotted({ym_api::artists_line(clip.artists), time_text(clip.duration)}),
             .trailing = heart_button(page.palette, liked, msg::LikeClip{clip, !liked}).padding(4),
             .on_press = msg::OpenClip{clip}});
}

// Builds every card at once, unlike card_grid, though with the same gaps.
Element station_grid(const PageContext& page, const std::vector<ym_api::StationSummary>& stations) {
  Elements cards;
  for (const auto& station : stations) cards.push_back(station_card_view(page, station));
  return wrapping_row(std::move(cards), card_gap, line_gap);
}

std::optional<Color> tile_color(const std::optional<std::string>& text) {
  if (!text || text->size() != 7 || !text->starts_with('#')) return std::nullopt;
  const char* const end = text->data() + text->size();
  const char* const digits = text->data() + (text->starts_with("#+") ? 2 : 1);
  std::uint32_t hex = 0;
  // Parsing must reach the end of the text: "#12g456" stops at the g and yields none, while
  // "#ff8000" gives 0xff8000. Six hex digits cannot overflow 32 bits, so the end pointer is the
  // only check needed.
  if (std::from_chars(digits, end, hex, 16).ptr != end) return std::nullopt;
  return rgb(hex);
}

Element card_grid(const PageContext& page, std::size_t count, ItemBuilder card) {
  const float width = cover_side(page) + 2 * card_padding;
  // The cover is square, so width already counts the cover's height and the padding above and
  // below it. With a side of 168 a cell is 180 wide and 180 + 9 + 37 = 226 high.
  const Size cell{width, width + caption_gap + caption_height};
  return lazy_grid(count, cell, card_gap, line_gap, std::move(card));
}

}  // namespace ui
