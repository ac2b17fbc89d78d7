// The words in which views are written: elements, styles, translation and messages.
#pragma once

#include "app/message.hpp"
#include "i18n/translate.hpp"
#include "style/box_styles.hpp"
#include "style/buttons.hpp"
#include "style/control_styles.hpp"
#include "style/icons.hpp"
#include "style/theme.hpp"
#include "style/typography.hpp"
#include "toolkit/elements.hpp"

namespace ui {

using namespace style;
using namespace toolkit;

using i18n::tr;
using i18n::tr_format;

namespace msg = app::msg;

}  // namespace ui
