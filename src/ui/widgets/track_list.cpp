/*
 * Draws a track table as a header above a lazily built column of rows. The view function packs the
 * page, the tracks, the options and any drag of this list into one table value, and each row is
 * built from that value and its index alone. Header and rows go through the same column layout, so
 * a column that an option or a narrow page removes goes from both at once. While a track is
 * dragged, a row first works out which track it would hold after the drop, then builds its cells
 * from that one.
 */
#include "ui/widgets/track_list.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "ui/vocabulary.hpp"
#include "ui/widgets/anchor.hpp"
#include "ui/widgets/cover.hpp"
#include "ui/widgets/divider.hpp"
#include "ui/widgets/time_text.hpp"

namespace ui {
namespace {

using ym_api::TrackSummary;

// Each row is set to this height and the lazy column is told the same number, so the two must
// change together.
constexpr float row_height = 52;
constexpr float row_gap = 2;
constexpr float cover_side = 40;
constexpr float button_side = 34;
// On a page narrower than this the durations go, too.
constexpr float width_for_durations = 460;

// What all the rows of a list share.
struct TrackTable {
  PageContext page;
  ym_api::TrackList tracks;
  TrackListOptions options;
  const app::DragState* drag;  // null unless a track of this list is being dragged
};

// One line of the table: the header or a track. A cell may be left empty.
struct Cells {
  Element grip, position, shift, cover, title, album, like, duration, menu;
};

// The width is set even for empty content, so a cell with nothing in it still holds its place and
// the cells after it do not slide left.
Element cell(const Element& content, Length width, Align align = Align::Start) {
  return container(content).width(width).align_x(align);
}

// The one place that decides which columns exist and how wide they are. Up to 9,999 tracks the
// largest number has four digits and 36 is enough; from 10,000 on there are five and the column
// grows to 44.
Flex line_up(const TrackTable& table, const Cells& cells) {
  const auto& [page, tracks, options, drag] = table;
  const float number_width = tracks.size() < 10'000 ? 36 : 44;
  auto line = row().spacing(page.narrow() ? 8 : 12).align(Align::Center);
  if (options.reorderable) line.push(cell(cells.grip, 20));
  line.push(cell(cells.position, number_width, Align::Center));
  if (options.chart) line.push(cell(cells.shift, 14, Align::Center));
  if (options.show_covers) line.push(cell(cells.cover, cover_side));
  // Title and album share what the fixed columns leave, 22 to 14: of 360 free, the title gets 220
  // and the album 140. With no album column the title takes it all.
  line.push(cell(cells.title, fill_portion(22)));
  if (options.show_album && !page.narrow()) line.push(cell(cells.album, fill_portion(14)));
  line.push(cell(cells.like, button_side));
  if (page.width >= width_for_durations) line.push(cell(cells.duration, 52, Align::End));
  return line.push(cell(cells.menu, button_side)).padding({0, 10});
}

Element track_list_header(const TrackTable& table) {
  const AppPalette& palette = table.page.palette;
  const auto heading = [&](std::string_view title) {
    return label(title, regular(12.5), palette.text_muted);
  };
  const Element headings =
      line_up(table, {.position = heading("#"),
                      .title = heading(tr("Title")),
                      .album = heading(tr("Album")),
                      .duration = icon_view(UiIcon::Clock3, palette.text_muted)});
  return column({headings, horizontal_divider(palette)}).spacing(8);
}

// While a track is dragged, the rows show the order that dropping it would give.
const TrackSummary& shown_track(const TrackTable& table, std::size_t index) {
  const auto& [page, tracks, options, drag] = table;
  // A drag that starts past the end leaves the order alone. This also covers an empty list, for
  // which the subtraction on the next line would wrap around.
  if (!drag || drag->from >= tracks.size()) return tracks[index];
  const std::size_t over = std::min(drag->over, tracks.size() - 1);
  // With A B C D, dragging row 0 over row 2 shows B C A D: rows 0 and 1 each take the track after
  // them and row 2 takes A. Dragging row 3 over row 1 shows A D B C, the rows between taking the
  // track before them.
  if (index == over) return tracks[drag->from];
  if (drag->from <= index && index < over) return tracks[index + 1];
  if (over < index && index <= drag->from) return tracks[index - 1];
  return tracks[index];
}

// Matches by track id and not by row, so a track that is in the list twice lights up in both
// places.
bool has_open_menu(const app::App& app, const TrackSummary& track) {
  const auto* target = app.menu ? std::get_if<app::item::Track>(&app.menu->target) : nullptr;
  return target && target->track.id == track.id;
}

app::PlayItem menu_target(const TrackTable& table, const TrackSummary& track, std::size_t index) {
  app::origin::List from;
  // Only a reorderable list names its playlist, with the row's index and the list's length; for
  // other lists the origin stays as it was constructed.
  if (const auto& key = table.options.reorderable) {
    from.playlist = {*key, index, table.tracks.size()};
  }
  return app::item::Track{track, from};
}

Element grip(const TrackTable& table, const TrackSummary& track, std::size_t index) {
  const auto& playlist = table.options.reorderable;
  if (!playlist) return {};
  // As high as the row, so that a press just beside the dots does not play the track instead.
  Element handle = container(icon_view(UiIcon::GripVertical)).center().size(fill);
  // During a drag the grip is only a picture, so no row can start a second one.
  if (table.drag) return handle;
  return mouse_area(handle).cursor(Cursor::Grab).on_press(msg::DragStart{*playlist, track, index});
}

Element shift_mark(const TrackTable& table, std::size_t index) {
  const auto& shifts = table.options.chart;
  if (!shifts) return {};
  const AppPalette& palette = table.page.palette;
  // The list of shifts may be shorter than that of tracks; a row past its end counts as unmoved
  // and gets the dash.
  const std::int64_t shift = index < shifts->size() ? (*shifts)[index] : 0;
  if (shift > 0) return label("▲", display(9), palette.success);
  if (shift < 0) return label("▼", display(9), palette.danger);
  return label("–", display(9), palette.text_muted);
}

Element title_block(const AppPalette& palette, const TrackSummary& track, bool playing) {
  // Being unavailable outranks playing: such a track stays muted even while it is the current one.
  const Color color = !track.available ? palette.text_muted
                      : playing        ? palette.accent
                                       : palette.text;
  return column({label(ym_api::track_display_title(track), medium(14), color),
                 label(ym_api::artists_line(track.artists), regular(13), palette.text_muted)})
      .spacing(1);
}

Element like_button(const PageContext& page, const TrackSummary& track) {
  const bool liked = app::is_liked(page.app, track.id);
  // The message carries the state to reach, the opposite of the one drawn, so it has to be made
  // from the same `liked` that picks the heart.
  const msg::LikeTrack toggle{track, !liked};
  if (liked) return heart_button(page.palette, liked, toggle);
  return icon_button(page.palette, UiIcon::Heart, toggle,
                     with_alpha(page.palette.text_muted, 0.35f));
}

Cells track_cells(const TrackTable& table, const TrackSummary& track, std::size_t index) {
  // Binds by position: `PageContext` has to keep exactly these three members in this order.
  const auto& [app, palette, width] = table.page;
  const bool playing = app::is_current(app, track.id);
  const auto detail = [&](std::string_view words) -> Element {
    return label(words, regular(13), table.page.palette.text_muted);
  };
  // An empty cell differs from a missing column. A track without an album leaves a gap in its row,
  // while `line_up` alone decides whether there is an album column at all.
  return {
      .grip = grip(table, track, index),
      .position = playing ? icon_view(UiIcon::AudioLines, palette.accent, 16)
                          : detail(std::to_string(index + 1)),
      .shift = shift_mark(table, index),
      .cover = table.options.show_covers
                   ? cover_view(app.covers, cover_of(track, small_cover), cover_side, 6)
                   : Element(),
      .title = title_block(palette, track, playing),
      .album = track.album ? detail(track.album->title) : Element(),
      .like = like_button(table.page, track),
      .duration = detail(time_text(track.duration)),
      .menu = menu_button(palette, menu_target(table, track, index)),
  };
}

Element track_row_view(const TrackTable& table, std::size_t index) {
  const auto& [page, tracks, options, drag] = table;
  const TrackSummary& track = shown_track(table, index);
  const bool highlighted = (drag && drag->over == index) || has_open_menu(page.app, track);
  // Rows take no clicks during a drag. Without one, `shown_track` returns `tracks[index]`, so the
  // list and index sent to play name the very track in the row.
  const bool playable = track.available && !drag;
  const Element line = button(line_up(table, track_cells(table, track, index)).height(row_height))
                           .style(list_row_style(page.palette, highlighted))
                           .on_press(playable ? msg::PlayTracks{tracks, index} : AnyMessage());
  auto area = with_context_menu(line, menu_target(table, track, index));
  // The whole row reports its index when the pointer enters it, so a drop target can be chosen
  // anywhere along the row and not just at the grip.
  if (drag) area.cursor(Cursor::Grabbing).on_enter(msg::DragOver{index});
  return area;
}

}  // namespace

Element track_list_view(const PageContext& page, const ym_api::TrackList& tracks,
                        const TrackListOptions& options) {
  const auto& drag = page.app.drag;
  // The drag belongs to the whole app, so its playlist is compared with this list's; any other
  // list gets null and keeps its order.
  const bool dragged_here = drag && drag->playlist == options.reorderable;
  const TrackTable table{page, tracks, options, dragged_here ? &*drag : nullptr};
  // The lambda owns a copy of the table and needs none of this function's locals. The copy still
  // holds a bare pointer to the drag, so the app's drag state has to outlive the row builder.
  const auto track_row = [table](std::size_t index) { return track_row_view(table, index); };
  return column(
             {track_list_header(table), lazy_column(tracks.size(), row_height, row_gap, track_row)})
      .spacing(row_gap);
}

}  // namespace ui
