// What every piece of a page is built from.
#pragma once

#include "app/state.hpp"
#include "style/theme.hpp"

namespace ui {

// Cheap to copy into a lazy element's builder.
struct PageContext {
  const app::App& app;
  const style::AppPalette& palette;
  float width;  // inside the page's margins

  // As beside the side panel of a small window: what stood side by side is stacked or left out.
  bool narrow() const { return width < 560; }
};

}  // namespace ui
