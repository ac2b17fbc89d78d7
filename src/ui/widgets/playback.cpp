/*
 * Turns the state of the play queue into the icons, texts and controls of a player. The queue is
 * only read here; presses and drags leave as messages. seek_bar and codec_badge deal with a
 * missing track or missing audio themselves, so a view can call them in any state.
 */
#include "ui/widgets/playback.hpp"

#include <algorithm>
#include <chrono>

#include "ui/vocabulary.hpp"
#include "ym_api/labels.hpp"

namespace ui {
namespace {

using player::PlaybackState;
using player::PlayQueue;

constexpr double seek_step = 0.5;  // seconds
constexpr double volume_step = 0.01;

double in_seconds(std::chrono::duration<double> time) {
  return time.count();
}

}  // namespace

// The notice is handed on as a view, not a copy, so use the lines before the queue changes.
IdleLines idle_lines(const PlayQueue& queue) {
  if (queue.notice) return {tr("Can't play"), *queue.notice};
  return {tr("Nothing playing"), tr("Pick a track to start")};
}

std::optional<std::string_view> holding_notice(const PlayQueue& queue) {
  // In other states the notice is withheld, even when the queue has one.
  const bool held = queue.state == PlaybackState::Loading || queue.state == PlaybackState::Paused;
  if (!held || !queue.notice) return std::nullopt;
  return *queue.notice;
}

UiIcon play_pause_icon(const PlayQueue& queue) {
  // Without a current entry the icon is Play, whatever the state.
  return player::current_entry(queue) && player::plays_or_will_play(queue) ? UiIcon::Pause
                                                                           : UiIcon::Play;
}

UiIcon repeat_icon(const PlayQueue& queue) {
  return queue.repeat == player::Repeat::One ? UiIcon::Repeat1 : UiIcon::Repeat;
}

ym_api::Duration elapsed_time(const PlayQueue& queue) {
  // A position of 185 s in a track of 180 s reads 180 s, which also keeps the slider within its
  // range.
  return std::min(player::shown_position(queue), queue.duration);
}

Element seek_bar(const AppPalette& palette, const PlayQueue& queue, const SliderStyle& style) {
  // A slider needs a range above zero, so without an entry or a duration only the rail is drawn.
  if (!player::current_entry(queue) || queue.duration <= ym_api::Duration::zero()) {
    const Element rail = container()
                             .style(raised_fill_style(palette, style.rail_width / 2))
                             .width(fill)
                             .height(style.rail_width);
    // As high as the slider, so that nothing moves when a track has loaded.
    return container(rail).center().height(16);
  }
  const auto preview = [](double seconds) {
    return player::msg::SeekPreview{static_cast<float>(seconds)};
  };
  // Dragging sends the position in SeekPreview; SeekCommit carries none on release, so it relies
  // on the previews before it.
  return slider(in_seconds(queue.duration), in_seconds(elapsed_time(queue)), preview)
      .step(seek_step)
      .style(style)
      .on_release(player::msg::SeekCommit{});
}

Element codec_badge(const AppPalette& palette, const PlayQueue& queue) {
  if (!queue.audio) return {};
  const ym_api::Stream& stream = queue.audio->stream;
  const bool lossless = stream.codec == "flac" || stream.codec == "flac-mp4";
  // A preview hides the codec's name but keeps the colour chosen by the codec.
  const std::string name =
      stream.preview ? std::string(tr("Preview")) : ym_api::codec_label(stream);
  return container(label(name, medium(11.5), lossless ? palette.accent : palette.text_muted))
      .style(badge_style(palette))
      .padding({2, 6});
}

Element mute_button(const AppPalette& palette, const PlayQueue& queue) {
  return icon_button(palette, queue.muted ? UiIcon::VolumeX : UiIcon::Volume2,
                     player::msg::ToggleMute{});
}

Element volume_slider(const AppPalette& palette, const PlayQueue& queue, float width) {
  const auto set_volume = [](double volume) {
    return player::msg::SetVolume{static_cast<float>(volume)};
  };
  // While muted the slider stands at 0, though queue.volume keeps its value.
  return slider(1, queue.muted ? 0 : queue.volume, set_volume)
      .step(volume_step)
      .style(volume_slider_style(palette))
      .width(width);
}

Element like_track_button(const app::App& app, const ym_api::TrackSummary& track) {
  const bool liked = app::is_liked(app, track.id);
  return heart_button(theme_palette(app.theme), liked, msg::LikeTrack{track, !liked});
}

}  // namespace ui
