// The whole window over a state that a test sets by hand, for asking what it shows and sends.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "app/state.hpp"
#include "i18n/translate.hpp"
#include "style/icons.hpp"
#include "support/screen.hpp"
#include "ui/views/main_view.hpp"

namespace ui {

inline constexpr toolkit::Size usual_window{1280, 800};
inline constexpr toolkit::Size smallest_window{960, 620};

using Texts = std::vector<std::string>;

inline Texts debug_texts(const std::vector<app::Message>& messages) {
  Texts texts;
  for (const app::Message& message : messages) texts.push_back(message.debug_text());
  return texts;
}

// "Track N" by "Artist N", three minutes long.
inline ym_api::TrackSummary numbered_track(std::size_t number) {
  const std::string id = std::to_string(number);
  return {.id = id,
          .title = "Track " + id,
          .artists = {{"Artist " + id}},
          .duration = std::chrono::minutes(3)};
}

// Signed in, on the home page, with nothing loaded.
class WindowTest : public testing::Test {
protected:
  static constexpr std::uint64_t uid = 7;

  WindowTest() { app.session = app::phase::SignedIn{.account = {.uid = uid, .name = "Vera"}}; }
  ~WindowTest() override { i18n::ui_russian = false; }

  // To be called after every change of the state.
  void show() { screen.show(app_view(app)); }
  void show_in(toolkit::Size size) { screen.show(app_view(app), size); }

  void play(std::vector<ym_api::TrackSummary> tracks, std::size_t start = 0) {
    app.queue.duration = tracks[start].duration;
    app.queue.order = player::PlayOrder(std::move(tracks), start);
    app.queue.state = player::PlaybackState::Playing;
  }

  // "Playlist 1" and on, of which the first `own` are the user's.
  void load_playlists(std::size_t own, std::size_t liked) {
    ym_api::LibraryPlaylists library;
    for (std::size_t kind = 1; kind <= own + liked; ++kind) {
      (kind <= own ? library.own : library.liked)
          .push_back({.id = {kind <= own ? uid : uid + 1, kind},
                      .title = "Playlist " + std::to_string(kind)});
    }
    app.collection.playlists = library;
  }

  // Of several, the one drawn last.
  test_support::ShownIcon icon(style::UiIcon which) {
    const auto svg = style::icon_svg(which);
    return screen.icon(svg, std::max<std::size_t>(screen.icons(svg).size(), 1) - 1);
  }
  bool shows(style::UiIcon which) { return !screen.icons(style::icon_svg(which)).empty(); }

  Texts click(style::UiIcon which) { return click(icon(which).bounds.center()); }
  Texts click(std::string_view label) { return debug_texts(screen.click(label)); }
  Texts click(toolkit::Point at) { return debug_texts(screen.click(at)); }

  const style::AppPalette& palette() const { return style::theme_palette(app.theme); }

  app::App app;
  test_support::Screen<app::Message> screen{toolkit::Element(), usual_window};
};

}  // namespace ui
