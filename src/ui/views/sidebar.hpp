// The left column of the signed-in window: navigation, playlists and the account.
#pragma once

#include "app/state.hpp"
#include "toolkit/element.hpp"

namespace ui {

toolkit::Element sidebar_view(const app::App& app, const ym_api::AccountSummary& account);

}  // namespace ui
