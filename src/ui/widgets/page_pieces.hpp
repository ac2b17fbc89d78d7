// The small pieces that pages are made of.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "toolkit/layout.hpp"
#include "toolkit/message.hpp"
#include "ui/widgets/page_context.hpp"

namespace ui {

// The parts that are not empty, with " · " between them.
std::string dotted(std::initializer_list<std::string_view> parts);

// "12 tracks · 1 h 5 min"
std::string tracks_summary(std::size_t count, ym_api::Duration duration);

// A page's title over its parts.
toolkit::Flex titled_page(const PageContext& page, std::string_view title, toolkit::Elements parts);

// A title over a body, with an optional link at the end of the title's line.
toolkit::Element section(const PageContext& page, std::string_view title, toolkit::Element body,
                         toolkit::Element link = {});

// The subtitle on the left, Play and Shuffle on the right. They are disabled without tracks.
toolkit::Element play_shuffle_buttons(const PageContext& page, std::string_view subtitle,
                                      const ym_api::TrackList& tracks);

// `first` takes the room that `second` leaves beside it; on a narrow page it stands above.
toolkit::Flex side_by_side(const PageContext& page, toolkit::Element first, toolkit::Element second,
                           float spacing, toolkit::Align align);

// A part of a page that comes from the service. The texts are translated.
struct Awaited {
  std::string_view what;     // as in "Couldn't load the chart."
  std::string_view waiting;  // in place of "Loading {what}…"
  toolkit::AnyMessage retry;
};

// The failure and its retry button, or without an error the waiting text.
toolkit::Element load_state_view(const PageContext& page, const ym_api::ClientError* error,
                                 const Awaited& awaited);

// `show(value)` once it is loaded, and `load_state_view` until then.
template <class T>
toolkit::Element when_loaded(const PageContext& page, const app::LoadState<T>& state,
                             const Awaited& awaited, auto show) {
  if (const T* value = state.value()) return show(*value);
  return load_state_view(page, state.error(), awaited);
}

}  // namespace ui
