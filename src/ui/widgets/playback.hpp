// The controls and texts that the player bar and Now Playing share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/state.hpp"
#include "style/icons.hpp"
#include "toolkit/controls.hpp"

namespace ui {

// What is said in place of a track while the queue is empty.
struct IdleLines {
  std::string_view title;
  std::string_view detail;
};
IdleLines idle_lines(const player::PlayQueue& queue);

// The queue's notice, while it is the reason why the current entry is not heard.
std::optional<std::string_view> holding_notice(const player::PlayQueue& queue);

style::UiIcon play_pause_icon(const player::PlayQueue& queue);
style::UiIcon repeat_icon(const player::PlayQueue& queue);

// Never beyond the duration.
ym_api::Duration elapsed_time(const player::PlayQueue& queue);

// A bare rail while the duration is not known.
toolkit::Element seek_bar(const style::AppPalette& palette, const player::PlayQueue& queue,
                          const toolkit::SliderStyle& style);

// Nothing until the audio has been loaded.
toolkit::Element codec_badge(const style::AppPalette& palette, const player::PlayQueue& queue);

toolkit::Element mute_button(const style::AppPalette& palette, const player::PlayQueue& queue);
toolkit::Element volume_slider(const style::AppPalette& palette, const player::PlayQueue& queue,
                               float width);

toolkit::Element like_track_button(const app::App& app, const ym_api::TrackSummary& track);

}  // namespace ui
