// A text as a QR code.
#pragma once

#include <string>

#include "base/shared.hpp"

namespace ui {

// Row by row, with error correction M; empty when the text is too long for a code. The last code
// is remembered, so a view may ask every time.
base::SharedList<bool> qr_modules(const std::string& text);

}  // namespace ui
