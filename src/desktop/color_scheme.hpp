// The desktop's light or dark preference, from the freedesktop portal.
#pragma once

#include <boost/describe/enum.hpp>

#include "base/source.hpp"

namespace desktop {

// None: the desktop has no preference.
BOOST_DEFINE_ENUM_CLASS(SchemeMode, None, Light, Dark)

// Yields the current scheme and then every change, on a thread of its own. Without a bus or a
// portal it yields nothing. Neither starting nor stopping it waits for the bus.
base::Connection watch_color_scheme(base::Sink<SchemeMode> sink);

}  // namespace desktop
