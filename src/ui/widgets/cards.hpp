// Cards, which are a cover with its title, and the grids that hold them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/layout.hpp"
#include "ui/widgets/page_pieces.hpp"

namespace ui {

toolkit::Element card_view(const PageContext& page, const ym_api::AlbumSummary& album);
toolkit::Element card_view(const PageContext& page, const ym_api::ArtistSummary& artist);
toolkit::Element card_view(const PageContext& page, const ym_api::PlaylistSummary& playlist);
toolkit::Element card_view(const PageContext& page, const ym_api::PersonalPlaylist& personal);
toolkit::Element card_view(const PageContext& page, const ym_api::ClipSummary& clip);

toolkit::Element station_grid(const PageContext& page,
                              const std::vector<ym_api::StationSummary>& stations);

// The colour that the service gives a genre or a station as "#rrggbb"; none when it is garbled.
std::optional<toolkit::Color> tile_color(const std::optional<std::string>& text);

// Builds only the cards near the view.
toolkit::Element card_grid(const PageContext& page, std::size_t count, toolkit::ItemBuilder card);

inline constexpr std::size_t all_cards = std::numeric_limits<std::size_t>::max();

// The cards of the first `limit` items. The list is read after the view has returned, so it must be
// part of the state.
template <class Item>
toolkit::Element card_grid(const PageContext& page, const std::vector<Item>& items,
                           std::size_t limit = all_cards) {
  return card_grid(page, std::min(items.size(), limit),
                   [page, &items](std::size_t index) { return card_view(page, items[index]); });
}

// A titled `card_grid`, or nothing when there are no items.
template <class Item>
toolkit::Element card_section(const PageContext& page, std::string_view title,
                              const std::vector<Item>& items, std::size_t limit = all_cards) {
  if (items.empty()) return {};
  return section(page, title, card_grid(page, items, limit));
}

}  // namespace ui
