// The ids by which the update reaches into the view, to focus or to scroll.
#pragma once

namespace app {

inline constexpr char search_input_id[] = "search";
inline constexpr char sheet_input_id[] = "sheet-input";
inline constexpr char lyrics_scrollable_id[] = "lyrics";
inline constexpr char submenu_scrollable_id[] = "submenu";

}  // namespace app
