#include "toolkit/quick/keys.hpp"

#include <string_view>

#include <linux/input-event-codes.h>

#include "base/text.hpp"

namespace toolkit::quick {
namespace {

// On X11 and on Wayland, a scan code is the kernel's key code plus this.
constexpr quint32 scan_code_offset = 8;

// Keys with consecutive codes, by what they type on a US keyboard.
struct KeyRun {
  quint32 first;
  std::string_view prefix;
  std::string_view characters;
};

constexpr KeyRun key_runs[] = {
    {KEY_1, "Digit", "1234567890"},
    {KEY_Q, "Key", "QWERTYUIOP"},
    {KEY_A, "Key", "ASDFGHJKL"},
    {KEY_Z, "Key", "ZXCVBNM"},
};

std::string physical_key(quint32 code) {
  for (const KeyRun& run : key_runs) {
    if (code >= run.first && code - run.first < run.characters.size()) {
      return std::string(run.prefix) + run.characters[code - run.first];
    }
  }
  switch (code) {
    case KEY_LEFTBRACE: return "BracketLeft";
    case KEY_COMMA: return "Comma";
    case KEY_SLASH: return "Slash";
    default: return {};
  }
}

Key logical_key(const QKeyEvent& event) {
  switch (event.key()) {
    case 0:
    case Qt::Key_unknown: return Unidentified{};
    case Qt::Key_Space: return NamedKey::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter: return NamedKey::Enter;
    case Qt::Key_Escape: return NamedKey::Escape;
    case Qt::Key_Up: return NamedKey::ArrowUp;
    case Qt::Key_Down: return NamedKey::ArrowDown;
    case Qt::Key_Left: return NamedKey::ArrowLeft;
    case Qt::Key_Right: return NamedKey::ArrowRight;
    default: break;
  }
  if (event.key() >= Qt::Key_Escape) return NamedKey::Other;
  // Below the named keys, the code is the capital of what the key types. The event's text would be
  // a control character while Ctrl is held.
  const auto capital = static_cast<char32_t>(event.key());
  return base::to_utf8(event.modifiers() & Qt::ShiftModifier ? capital : QChar::toLower(capital));
}

}  // namespace

KeyPress read_key(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  return {.key = logical_key(event),
          .code = physical_key(event.nativeScanCode() - scan_code_offset),
          .modifiers = {.shift = held.testFlag(Qt::ShiftModifier),
                        .ctrl = held.testFlag(Qt::ControlModifier),
                        .alt = held.testFlag(Qt::AltModifier),
                        .logo = held.testFlag(Qt::MetaModifier)},
          .repeat = event.isAutoRepeat()};
}

}  // namespace toolkit::quick
