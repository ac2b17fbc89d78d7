// Connecting to the display and choosing a renderer. Left to itself, Qt aborts when either fails.
#pragma once

#include <QGuiApplication>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"

namespace toolkit::quick {

// Qt's application object, for as long as it lives. Qt's own variables (QT_QPA_PLATFORM,
// QT_QUICK_BACKEND, QSG_RHI_BACKEND) are honoured.
class Platform {
public:
  static base::Result<std::unique_ptr<Platform>> open(const std::string& application_id);

  explicit Platform(std::vector<std::string> arguments);

  // TrueType files, read in place. The first one sets the texts that name no font.
  static void add_fonts(const std::vector<std::string_view>& fonts);

private:
  // Qt keeps referring to these three.
  std::vector<std::string> arguments_;
  std::vector<char*> argv_;
  int argc_;
  QGuiApplication application_;
};

}  // namespace toolkit::quick
