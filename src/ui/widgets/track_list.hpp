// The table of tracks that every page uses: a header, and a row for each track.
#pragma once

#include <cstdint>
#include <optional>

#include "toolkit/element.hpp"
#include "ui/widgets/page_context.hpp"

namespace ui {

struct TrackListOptions {
  bool show_covers = true;
  bool show_album = true;
  // How many places each track has gained, for a column of arrows.
  std::optional<base::SharedList<std::int64_t>> chart;
  // The user's own playlist that the tracks are of: its rows get a grip to drag them by.
  std::optional<ym_api::PlaylistKey> reorderable;
};

// Builds only the rows near the view. Where the page is too narrow for every column, the title
// keeps its room and the lesser ones go.
toolkit::Element track_list_view(const PageContext& page, const ym_api::TrackList& tracks,
                                 const TrackListOptions& options = {});

}  // namespace ui
