/*
 * Encodes a text with qrcodegen and flattens the code into a list of modules, remembering the last
 * text and its result.
 */
#include "ui/widgets/qr_code.hpp"

#include <optional>
#include <stdexcept>
#include <vector>

#include <qrcodegen.hpp>

namespace ui {
namespace {

std::vector<bool> encode(const std::string& text) try {
  using qrcodegen::QrCode;
  // Left to itself the library would raise the level wherever the same size allows.
  constexpr int any_mask = -1;
  constexpr bool raise_level = false;
  const QrCode code =
      QrCode::encodeSegments(qrcodegen::QrSegment::makeSegments(text.c_str()), QrCode::Ecc::MEDIUM,
                             QrCode::MIN_VERSION, QrCode::MAX_VERSION, any_mask, raise_level);
  std::vector<bool> modules;
  // The module at (x, y) lands at y * size + x; the smallest code, 21 modules wide, gives 441
  // entries.
  for (int y = 0; y < code.getSize(); ++y) {
    for (int x = 0; x < code.getSize(); ++x) modules.push_back(code.getModule(x, y));
  }
  return modules;
} catch (const std::length_error&) {
  // The library throws this when the text does not fit even MAX_VERSION.
  return {};
}

}  // namespace

base::SharedList<bool> qr_modules(const std::string& text) {
  static std::optional<std::string> last_text;
  static base::SharedList<bool> last_modules;
  // An unset last_text equals no string, so even an empty first text is encoded.
  if (text != last_text) {
    last_text = text;
    last_modules = encode(text);
  }
  return last_modules;
}

}  // namespace ui
