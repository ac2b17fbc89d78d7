// The dialogs that create, rename and delete a playlist.
#pragma once

#include "app/overlays.hpp"
#include "style/theme.hpp"
#include "toolkit/element.hpp"

namespace ui {

// Fills the window, and closes on a press outside its card.
toolkit::Element playlist_dialogs_view(const style::AppPalette& palette,
                                       const app::PlaylistDialog& dialog);

}  // namespace ui
