// The keyboard's actions, and the key presses that stand for them.
#pragma once

#include <optional>
#include <variant>

#include <boost/describe/enum.hpp>

#include "app/route.hpp"
#include "toolkit/keyboard.hpp"

namespace app {

namespace shortcut {

BOOST_DEFINE_ENUM_CLASS(Action, TogglePlay, Next, Previous, SeekForward, SeekBack, VolumeUp,
                        VolumeDown, ToggleLike, FocusSearch, Back, Dismiss, NowPlaying)

struct Go {
  Route route;

  bool operator==(const Go&) const = default;
};

BOOST_DEFINE_ENUM_CLASS(MenuKey, MenuUp, MenuDown, MenuIn, MenuOut, MenuEnter)

}  // namespace shortcut

using Shortcut = std::variant<shortcut::Action, shortcut::Go, shortcut::MenuKey>;

std::optional<Shortcut> shortcut_for_key(const toolkit::KeyPress& press);

}  // namespace app
