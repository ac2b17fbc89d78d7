/*
 * Draws the full-window player for the queue's current entry: the cover as a backdrop, a scrim
 * over it, and the artwork, text and controls on top, with the side panel beside them. The layout
 * is built only once its room is known, because the cover's size and the form of the controls
 * depend on it. With no current entry, a message takes the place of all this. Controls send
 * messages to the player or the app and change nothing themselves.
 */
#include "ui/views/now_playing.hpp"

#include <algorithm>
#include <optional>

#include "ui/views/lyrics.hpp"
#include "ui/views/side_panel.hpp"
#include "ui/vocabulary.hpp"
#include "ui/widgets/anchor.hpp"
#include "ui/widgets/cover.hpp"
#include "ui/widgets/playback.hpp"
#include "ui/widgets/time_text.hpp"

namespace ui {
namespace {

using player::PlayQueue;
using ym_api::TrackSummary;

constexpr Padding margins{22, 34};
constexpr float narrow_below = 820;
constexpr float height_of_the_rest = 236;  // the margins, the header, the seek bar and the controls

float cover_side(Size room) {
  // The cover gets at most 45% of the width inside the margins, so the text beside it keeps the
  // larger share.
  const float by_width = (room.width - margins.left - margins.right) * 0.45f;
  // A room of 1200 by 800 offers 509.4 by width and 564 by height, so the side is 509.4. A room
  // 380 high offers 144, which is raised to 160: below that the cover stops shrinking.
  return std::clamp(std::min(room.height - height_of_the_rest, by_width), 160.0f, 520.0f);
}

// Rails and outlines in their usual colours vanish on some covers, so here they are translucent.
AppPalette backdrop_palette(Theme theme) {
  // A copy, so the theme's own palette keeps its opaque surface and border colours.
  AppPalette palette = theme_palette(theme);
  palette.surface_raised = palette.border = with_alpha(palette.text, 0.16f);
  return palette;
}

// Not muted: the scrim is at its thinnest here.
Element now_playing_header(const AppPalette& palette) {
  return row({icon_button(palette, UiIcon::ChevronDown, msg::ShowNowPlaying{false}, palette.text),
              section_label(palette, tr("Now playing")).color(palette.text)})
      .spacing(6)
      .align(Align::Center);
}

Element idle_view(const AppPalette& palette, const PlayQueue& queue) {
  // A chosen station with no track yet is taken as still loading. Once the queue has a notice,
  // that takes precedence and idle_lines supplies the text.
  const bool awaits_station = queue.station && !queue.notice;
  const IdleLines lines = awaits_station ? IdleLines{tr("Loading…"), ""} : idle_lines(queue);
  const Element message =
      column({page_title(palette, lines.title), note_text_view(palette, lines.detail)})
          .spacing(12)
          .align(Align::Center);
  return column({now_playing_header(palette), container(message).center().size(fill)})
      .padding(margins);
}

Element backdrop(const app::CoverCache& covers, const Cover& cover) {
  // Drawn from the cover's own hues, it fills the window when there is no image and lies behind
  // the image when there is.
  const BoxStyle plain = cover_placeholder_style(cover.hues.first, cover.hues.second, 0);
  // Empty when the cover has no address or the cache has no image for it.
  const auto blurred = cover.url ? app::cover_handle(covers, *cover.url) : std::nullopt;
  if (blurred) return image(*blurred, 0, plain.background).size(fill);
  return container().style(plain).size(fill);
}

Element current_lyric(const app::App& app) {
  const auto* loaded = app::current_lyrics(app).value();
  // Two separate tests: the first is for lyrics that are not loaded, the second for a load that
  // finished without finding any. Both must pass before the double dereference below.
  if (!loaded || !*loaded) return {};
  const ym_api::Lyrics& lyrics = **loaded;
  const auto line = app::current_lyric_line(lyrics, player::shown_position(app.queue));
  // No line is current at this position, for instance before the first one.
  if (!line) return {};
  return label(lyric_text(lyrics.lines[*line]), semibold(19, 1.35f),
               theme_palette(app.theme).accent)
      .wrap(3)
      .padding({18, 0, 0, 0});
}

Element information(const app::App& app, const TrackSummary& track) {
  const AppPalette palette = backdrop_palette(app.theme);
  // An album can be present with an empty title, which would leave a blank line in the column.
  const bool has_album = track.album && !track.album->title.empty();
  const auto notice = holding_notice(app.queue);
  return column({codec_badge(palette, app.queue),
                 label(ym_api::track_display_title(track), display(34, 1.2f)).wrap(3),
                 label(ym_api::artists_line(track.artists), semibold(19)).wrap(2),
                 has_album ? label(track.album->title, regular(14), palette.text_muted) : Element(),
                 notice ? paragraph(*notice, 13, palette.danger) : Element(), current_lyric(app)})
      .spacing(12)
      .width(fill)
      .clip();
}

Element seek_column(const AppPalette& palette, const PlayQueue& queue) {
  const auto time = [&](ym_api::Duration shown) {
    return label(time_text(shown), regular(12.5), palette.text_muted);
  };
  return column({seek_bar(palette, queue, large_seek_slider_style(palette)),
                 row({time(elapsed_time(queue)), space().width(fill), time(queue.duration)})})
      .spacing(6)
      .width(fill);
}

Element play_button(const AppPalette& palette, const PlayQueue& queue) {
  const bool loading = queue.state == player::PlaybackState::Loading;
  // While loading, the icon is mixed halfway into the button's accent colour and looks dimmed. The
  // button can still be pressed.
  const Color color = mix(palette.on_accent, palette.accent, loading ? 0.5f : 0);
  return button(icon_view(play_pause_icon(queue), color, 24))
      .style(primary_button(palette))
      .size(56)
      .center()
      .on_press(player::msg::Toggle{});
}

Element transport_row(const AppPalette& palette, const PlayQueue& queue) {
  // `on` lights the icon in the accent colour. Previous and next have no lasting state and pass
  // false; repeat is lit in every mode but Off.
  const auto control = [&](UiIcon icon, bool on, AnyMessage message) -> Element {
    return icon_button(palette, icon, std::move(message), on ? palette.accent : palette.text, 20)
        .padding(10);
  };
  return row({control(UiIcon::Shuffle, queue.shuffle, player::msg::ToggleShuffle{}),
              control(UiIcon::SkipBack, false, player::msg::Previous{}),
              play_button(palette, queue), control(UiIcon::SkipForward, false, player::msg::Next{}),
              control(repeat_icon(queue), queue.repeat != player::Repeat::Off,
                      player::msg::CycleRepeat{})})
      .spacing(10)
      .align(Align::Center);
}

Element panel_pill(const app::App& app, app::PanelTab tab) {
  const AppPalette palette = backdrop_palette(app.theme);
  return icon_pill_button(palette, panel_tab_icon(tab), panel_tab_title(tab),
                          msg::ToggleDrawer{tab})
      .style(choice_pill_style(palette, app.panel == tab))
      .padding({7, 14});
}

Element controls_row(const app::App& app, const TrackSummary& track, bool narrow) {
  const AppPalette palette = backdrop_palette(app.theme);
  // Both are plain functions taking the app and a tab, and must keep the same signature for this
  // choice to compile. Narrow rows also shorten the volume slider from 110 to 72.
  const auto panel_button = narrow ? panel_toggle : panel_pill;
  return row({transport_row(palette, app.queue), space().width(fill), like_track_button(app, track),
              menu_button(palette, app::item::Track{track, app::origin::PlayerBar{}}),
              panel_button(app, app::PanelTab::Queue), panel_button(app, app::PanelTab::Lyrics),
              mute_button(palette, app.queue),
              volume_slider(palette, app.queue, narrow ? 72 : 110)})
      .spacing(8)
      .align(Align::Center);
}

Element now_playing_layout(const app::App& app, const TrackSummary& track, const Cover& cover,
                           Size room) {
  const AppPalette palette = backdrop_palette(app.theme);
  const BoxStyle shadow = cover_shadow_style();
  // The cover is cut with the shadow's radius, so the corners of the two match.
  const Element artwork =
      container(cover_view(app.covers, cover, cover_side(room), shadow.radius)).style(shadow);
  return column(
             {now_playing_header(palette),
              row({artwork, information(app, track)}).spacing(48).align(Align::Center).height(fill),
              seek_column(palette, app.queue), controls_row(app, track, room.width < narrow_below)})
      .spacing(18)
      .padding(margins);
}

}  // namespace

Element now_playing_view(const app::App& app) {
  const AppPalette& palette = theme_palette(app.theme);
  const TrackSummary* track = player::current_entry(app.queue);
  // Returns before the backdrop is made, so the idle view uses the theme's ordinary palette.
  if (!track) return idle_view(palette, app.queue);

  const Cover cover = cover_of(*track, app::now_playing_cover_size);
  // The callback can run after this function has returned, so the local `cover` is copied in.
  // `track` is a pointer into the queue, and `app` a reference; both are good only while the state
  // is unchanged.
  const auto layout = [&app, track, cover](Size room) {
    return now_playing_layout(app, *track, cover, room);
  };
  // The scrim has to lie between cover and content: it keeps the text readable over the image.
  return stack({
      backdrop(app.covers, cover),
      container().style(now_playing_scrim_style(palette)).size(fill),
      row({responsive(layout), now_playing_panel(app)}),
  });
}

}  // namespace ui
