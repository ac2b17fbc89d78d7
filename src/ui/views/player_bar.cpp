/*
 * Builds the bottom bar from the play queue and the theme. A responsive container measures the
 * room, and three sections are then laid out in it: the track, the transport with the seek bar,
 * and the secondary controls. The sections hold no state of their own: each is derived from the
 * app state it is given, and presses leave as messages. With no current entry the bar keeps its
 * shape, showing a blank cover and idle text, and the controls that need a track get an empty
 * message.
 */
#include "ui/views/player_bar.hpp"

#include <algorithm>
#include <chrono>
#include <string_view>

#include "ui/views/side_panel.hpp"
#include "ui/vocabulary.hpp"
#include "ui/widgets/anchor.hpp"
#include "ui/widgets/cover.hpp"
#include "ui/widgets/playback.hpp"
#include "ui/widgets/time_text.hpp"

namespace ui {
namespace {

using player::PlayQueue;

constexpr float section_spacing = 18;
constexpr float cover_side = 52;
constexpr float cover_radius = 8;

// Enough for the right section with its widest badge. It is kept free while there is no badge, or
// the transport would move under the pointer from one track to the next.
constexpr float right_section_width = 326;

// Shared by the idle and the playing state, so that both place the cover and the two lines alike.
Element cover_and_lines(Element cover, std::string_view title, std::string_view detail,
                        Color detail_color) {
  const Element lines =
      column({label(title, medium(14)), label(detail, regular(13), detail_color)}).spacing(2);
  return row({std::move(cover), lines}).spacing(12).align(Align::Center);
}

Element idle_section(const AppPalette& palette, const PlayQueue& queue) {
  // As large as a real cover, so the text keeps its place when a track arrives.
  const Element blank =
      container().style(raised_fill_style(palette, cover_radius)).size(cover_side);
  const IdleLines lines = idle_lines(queue);
  return cover_and_lines(blank, lines.title, lines.detail, palette.text_muted);
}

Element track_section(const app::App& app, const ym_api::TrackSummary& track) {
  const AppPalette& palette = theme_palette(app.theme);
  // A notice takes the place of the artists on the second line and turns it to the danger colour;
  // without one the artists show in the muted colour.
  const auto notice = holding_notice(app.queue);
  const std::string artists = ym_api::artists_line(track.artists);
  const Element summary = cover_and_lines(
      cover_view(app.covers, cover_of(track, small_cover), cover_side, cover_radius),
      ym_api::track_display_title(track), notice.value_or(artists),
      notice ? palette.danger : palette.text_muted);
  // The press that opens Now Playing belongs to the cover and lines only. The like and dislike
  // buttons are siblings outside that area, so they keep their own actions.
  return row({with_context_menu(summary, app::item::Track{track, app::origin::PlayerBar{}})
                  .on_press(msg::ShowNowPlaying{true})
                  .cursor(Cursor::Hand),
              like_track_button(app, track),
              icon_button(palette, UiIcon::Ban, msg::DislikeTrack{track, true})})
      .spacing(12)
      .align(Align::Center);
}

Element play_button(const AppPalette& palette, const PlayQueue& queue) {
  const bool has_track = player::current_entry(queue);
  // Stays empty, leaving the icon its usual colour, except while a current track is loading, when
  // the icon is drawn at half opacity.
  std::optional<Color> dimmed;
  if (has_track && queue.state == player::PlaybackState::Loading)
    dimmed = with_alpha(palette.background, 0.5f);
  return button(icon_view(play_pause_icon(queue), dimmed))
      .style(play_button_style(palette))
      .size(40)
      .center()
      .on_press(has_track ? player::msg::Toggle{} : AnyMessage());
}

Element transport_row(const AppPalette& palette, const PlayQueue& queue) {
  const bool has_track = player::current_entry(queue);
  return row({toggle_icon_button(palette, UiIcon::Shuffle, queue.shuffle,
                                 player::msg::ToggleShuffle{}),
              action_icon_button(palette, UiIcon::SkipBack, has_track, player::msg::Previous{}),
              play_button(palette, queue),
              action_icon_button(palette, UiIcon::SkipForward, has_track, player::msg::Next{}),
              toggle_icon_button(palette, repeat_icon(queue), queue.repeat != player::Repeat::Off,
                                 player::msg::CycleRepeat{})})
      .spacing(8)
      .align(Align::Center);
}

Element seek_row(const AppPalette& palette, const PlayQueue& queue) {
  // Tracks of an hour or more need room for longer times: 59:59 gets 42, 1:00:00 gets 54. The
  // width follows the duration and not the elapsed time, and both sides use it, so the seek bar
  // does not shift or resize as the track plays.
  const float time_width = queue.duration < std::chrono::hours(1) ? 42 : 54;
  const auto time = [&](ym_api::Duration shown, Align align) -> Element {
    return container(label(time_text(shown), regular(12), palette.text_muted))
        .width(time_width)
        .align_x(align);
  };
  return row({time(elapsed_time(queue), Align::End),
              seek_bar(palette, queue, seek_slider_style(palette)),
              time(queue.duration, Align::Start)})
      .spacing(10)
      .align(Align::Center);
}

Element centre_section(const AppPalette& palette, const PlayQueue& queue) {
  return column({transport_row(palette, queue), seek_row(palette, queue)})
      .spacing(4)
      .align(Align::Center)
      .max_width(560);
}

Element right_section(const app::App& app) {
  const AppPalette& palette = theme_palette(app.theme);
  // The queue's current entry decides whether the expand button carries a message; the panel, mute
  // and volume controls are built either way.
  const bool has_track = player::current_entry(app.queue);
  return row({codec_badge(palette, app.queue),
              icon_button(palette, UiIcon::Maximize2,
                          has_track ? msg::ShowNowPlaying{true} : AnyMessage()),
              panel_toggle(app, app::PanelTab::Lyrics), panel_toggle(app, app::PanelTab::Queue),
              mute_button(palette, app.queue), volume_slider(palette, app.queue, 96)})
      .spacing(4)
      .align(Align::Center);
}

// The sections share the width 2 : 1 : 1. Where the right one needs more, the left one gives way.
Element sections(const app::App& app, Size room) {
  const AppPalette& palette = theme_palette(app.theme);
  const auto* track = player::current_entry(app.queue);
  // A quarter of what is left after the two gaps. At a width of 1436 it is (1436 - 36) / 4 = 350,
  // and the left section fills the other 700. At 1000 it is 241, so the right section takes its
  // minimum of 326, the centre keeps 241 and the left gets 397. The minimum stops mattering from a
  // width of 1340.
  const float share = (room.width - 2 * section_spacing) / 4;
  return row({container(track ? track_section(app, *track) : idle_section(palette, app.queue))
                  .width(fill),
              container(centre_section(palette, app.queue)).width(share).align_x(Align::Center),
              container(right_section(app))
                  .width(std::max(share, right_section_width))
                  .align_x(Align::End)})
      .spacing(section_spacing)
      .align(Align::Center)
      .height(fill);
}

}  // namespace

Element player_bar_view(const app::App& app) {
  return container(responsive([&app](Size room) { return sections(app, room); }))
      .style(surface_panel_style(theme_palette(app.theme)))
      .padding({0, 18})
      .height(player_bar_height);
}

}  // namespace ui
