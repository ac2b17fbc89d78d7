// Where things are in a window of 1280 × 800, in English, with no page scrolled.
#pragma once

#include "e2e/display.hpp"

namespace e2e {

namespace place {

inline constexpr Point get_code{130, 317};
inline constexpr Point try_again{590, 440};  // when the service cannot be reached

inline constexpr Point new_playlist{205, 297};
inline constexpr Point newest_playlist{120, 337};
inline constexpr Point blank_sidebar{120, 600};
inline constexpr Point lyrics_toggle{1069, 760};
inline constexpr Area lyrics{{970, 58}, 290, 655};
inline constexpr Area end_of_lyrics{{970, 500}, 290, 213};

inline constexpr Point play_my_wave{1146, 286};  // on Home
inline constexpr Point play_liked{1086, 217};    // on Collection
inline constexpr Point top_result{700, 269};

// On Settings.
inline constexpr Point sign_out{1171, 197};
inline constexpr Point lossless{323, 361};
inline constexpr Point light{436, 536};

// On the page of an album or a playlist. Rows count from 0.
inline constexpr Point like_album{507, 253};

constexpr Point track_row(int row) {
  return {600, 421 + 54 * row};
}

constexpr Point grip(int row) {
  return {281, track_row(row).y};
}

// Enough of a button to hold some of its colour between the letters.
constexpr Area around(Point at) {
  constexpr int reach = 10;
  return {{at.x - reach, at.y - reach}, 2 * reach, 2 * reach};
}

}  // namespace place

namespace color {

inline constexpr Color accent = 0xF0B23E;
inline constexpr Color sung_line = 0xEEEAF3;
inline constexpr Color light_background = 0xF3F1F6;

}  // namespace color

}  // namespace e2e
