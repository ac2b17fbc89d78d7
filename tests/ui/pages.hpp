// The window with something on its pages.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ui/window.hpp"

namespace ui {

// Tall enough to show any page whole.
inline constexpr toolkit::Size tall_window{1280, 4000};

// `make(1)` to `make(count)`.
template <class Make>
auto numbered(std::size_t count, Make make) {
  std::vector<decltype(make(1))> items;
  for (std::size_t number = 1; number <= count; ++number) items.push_back(make(number));
  return items;
}

inline ym_api::TrackList tracks(std::size_t count) {
  return numbered(count, numbered_track);
}

inline std::vector<ym_api::AlbumSummary> albums(std::size_t count) {
  return numbered(count, [](std::size_t id) {
    return ym_api::AlbumSummary{.id = id, .title = "Album " + std::to_string(id)};
  });
}

class PageTest : public WindowTest {
protected:
  static constexpr ym_api::PlaylistKey own_playlist{uid, 3};

  void open(const app::Route& route, toolkit::Size size = tall_window) {
    app.navigation.current = route;
    show_in(size);
  }

  void open(const app::Route& route, ym_api::DetailPage page) {
    app.page_cache[route] = std::move(page);
    open(route);
  }

  void open_playlist(ym_api::PlaylistKey key, ym_api::TrackList entries) {
    open(app::route::Playlist{key},
         ym_api::page::Playlist{{.playlist = {.id = key, .title = "Mix"}}, std::move(entries)});
  }

  // The shown texts that begin so, from the top down.
  Texts texts_from(std::string_view beginning) {
    Texts texts = screen.texts();
    std::erase_if(texts, [&](const std::string& text) { return !text.starts_with(beginning); });
    return texts;
  }

  // The last of several is the page's: the sidebar is drawn first.
  Texts click_on_page(std::string_view label) {
    const auto count = static_cast<std::size_t>(std::ranges::count(screen.texts(), label));
    return click(screen.text(label, count - 1).bounds.center());
  }

  // The icon on the line of a text.
  test_support::ShownIcon icon_beside(std::string_view text, style::UiIcon which) {
    const toolkit::Rect line = screen.text(text).bounds;
    for (const auto& shown : screen.icons(style::icon_svg(which))) {
      if (shown.bounds.x > sidebar_width && shown.bounds.y < line.bottom() &&
          shown.bounds.bottom() > line.y) {
        return shown;
      }
    }
    throw std::runtime_error("no such icon beside " + std::string(text));
  }

  // The one message that was sent.
  template <class Kind>
  static Kind only(const std::vector<app::Message>& messages) {
    const Kind* kind = messages.size() == 1 ? messages[0].get_if<Kind>() : nullptr;
    if (!kind) throw std::runtime_error("sent: " + testing::PrintToString(debug_texts(messages)));
    return *kind;
  }

  static constexpr float sidebar_width = 232;
};

}  // namespace ui
