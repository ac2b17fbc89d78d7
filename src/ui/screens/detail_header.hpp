// The head of an album's, an artist's or a playlist's page.
#pragma once

#include <string>

#include "toolkit/element.hpp"
#include "ui/widgets/cover.hpp"
#include "ui/widgets/page_context.hpp"

namespace ui {

struct DetailHeader {
  Cover cover;
  bool circular = false;
  std::string kicker;  // the small line above the title
  std::string title;
  toolkit::Element subtitle;
  std::string info;
  toolkit::Elements actions;
};

toolkit::Element detail_header(const PageContext& page, const DetailHeader& header);

}  // namespace ui
