// Reading Qt's key events.
#pragma once

#include <QKeyEvent>

#include "toolkit/keyboard.hpp"

namespace toolkit::quick {

KeyPress read_key(const QKeyEvent& event);

}  // namespace toolkit::quick
