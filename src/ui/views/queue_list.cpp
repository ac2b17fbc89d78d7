/*
 * Lists the current track and what follows it, reading positions straight from the queue's order.
 * The current row is built directly, while the upcoming ones are built by index through a lazy
 * column with a limit on their number. Both kinds share one row builder, which tells them apart by
 * comparing the position with the queue's own.
 */
#include "ui/views/queue_list.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "ui/vocabulary.hpp"
#include "ui/widgets/anchor.hpp"
#include "ui/widgets/cover.hpp"
#include "ui/widgets/time_text.hpp"

namespace ui {
namespace {

constexpr std::size_t most_listed = 100;
// The lazy column places rows by this height, so it must match the row: a cover of 40 with a
// padding of 6 above and below. Change them together.
constexpr float row_height = 52;

Element queue_row_view(const app::App& app, std::size_t pos) {
  const AppPalette& palette = theme_palette(app.theme);
  const ym_api::TrackSummary& track = app.queue.order[pos];
  const bool current = pos == app.queue.order.pos();
  const Element lines =
      column({label(ym_api::track_display_title(track), medium(14),
                    current ? palette.accent : palette.text),
              label(ym_api::artists_line(track.artists), regular(12.5), palette.text_muted)})
          .spacing(1)
          .width(fill);
  const Element content = row({cover_view(app.covers, cover_of(track, small_cover), 40, 6), lines,
                               label(time_text(track.duration), regular(12.5), palette.text_muted)})
                              .spacing(10)
                              .align(Align::Center);
  // The current row gets an empty message, so pressing it does not jump to the track already
  // playing.
  const Element entry = button(content)
                            .style(list_row_style(palette))
                            .padding({6, 8})
                            .on_press(current ? AnyMessage() : player::msg::JumpTo{pos});
  // The context menu is told where the track was picked: the current row counts as the player bar,
  // any other as its place in the queue.
  const auto from = current ? app::TrackOrigin(app::origin::PlayerBar{}) : app::origin::Queue{pos};
  return with_context_menu(entry, app::item::Track{track, from});
}

}  // namespace

Element queue_list_view(const app::App& app) {
  const AppPalette& palette = theme_palette(app.theme);
  const auto heading = [&](std::string_view title) -> Element {
    return section_label(palette, title).padding({14, 0, 8, 8});
  };
  const std::size_t pos = app.queue.order.pos();
  const std::size_t upcoming = player::upcoming_count(app.queue);
  // With 130 tracks to come, 100 are listed, the heading still says 130 and the closing line says
  // that 30 more follow. With 100 or fewer there is no closing line.
  const std::size_t listed = std::min(upcoming, most_listed);

  // Index 0 of the lazy column is the track right after the current one: with pos 4, indices 0 and
  // 1 give positions 5 and 6.
  auto list = column({
      heading(tr("Now playing")),
      queue_row_view(app, pos),
      upcoming == 0 ? heading(tr("Nothing after this"))
                    : heading(tr_format("Next up · {}", {std::to_string(upcoming)})),
      lazy_column(listed, row_height, 0,
                  [&app, pos](std::size_t index) { return queue_row_view(app, pos + 1 + index); }),
  });
  if (upcoming > listed) {
    const std::string rest = tr_format("and {} more", {std::to_string(upcoming - listed)});
    list.push(label(rest, regular(12.5), palette.text_muted).padding({10, 8}));
  }
  return scrollable(list.padding({0, 10, 18, 10})).style(thin_scrollbar_style(palette));
}

}  // namespace ui
