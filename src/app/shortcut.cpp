/*
 * Maps a key press to at most one action. Named keys are looked up in a table by key and exact
 * modifiers; character keys are first reduced to a Latin character, so that shortcuts work on
 * other layouts too, and then matched with Ctrl or with no modifier. The functions keep no state,
 * so the caller decides whether an action applies at the moment.
 */
#include "app/shortcut.hpp"

#include <string>
#include <string_view>

#include "base/text.hpp"

namespace app {
namespace {

using toolkit::KeyPress;
using toolkit::Modifiers;
using toolkit::NamedKey;
using enum shortcut::Action;
using enum shortcut::MenuKey;

constexpr Modifiers plain{};
constexpr Modifiers ctrl{.ctrl = true};
constexpr Modifiers shift{.shift = true};
constexpr Modifiers alt{.alt = true};

struct Binding {
  NamedKey key;
  Modifiers modifiers;
  Shortcut shortcut;
  // Whether holding the key down fires it again. Without this, a held Space would keep switching
  // playback on and off.
  bool repeats = false;
};

// Modifiers must match exactly, so the four uses of ArrowLeft do not clash and the order of rows
// does not matter.
constexpr Binding bindings[] = {
    {NamedKey::Space, plain, TogglePlay},
    {NamedKey::Escape, plain, Dismiss},
    {NamedKey::ArrowRight, ctrl, Next},
    {NamedKey::ArrowLeft, ctrl, Previous},
    {NamedKey::ArrowRight, shift, SeekForward, true},
    {NamedKey::ArrowLeft, shift, SeekBack, true},
    {NamedKey::ArrowUp, ctrl, VolumeUp, true},
    {NamedKey::ArrowDown, ctrl, VolumeDown, true},
    {NamedKey::ArrowLeft, alt, Back},
    {NamedKey::ArrowUp, plain, MenuUp, true},
    {NamedKey::ArrowDown, plain, MenuDown, true},
    {NamedKey::ArrowRight, plain, MenuIn},
    {NamedKey::ArrowLeft, plain, MenuOut},
    {NamedKey::Enter, plain, MenuEnter},
};

std::optional<Shortcut> named_key_shortcut(NamedKey key, const KeyPress& press) {
  // Logo counts only where it is the one modifier, and never with Escape.
  auto held = press.modifiers;
  // Logo with Ctrl and ArrowRight thus still means Next, while Logo with Space alone matches no
  // row.
  if (held.shift || held.ctrl || held.alt || key == NamedKey::Escape) held.logo = false;
  for (const auto& binding : bindings) {
    if (binding.key == key && binding.modifiers == held && (binding.repeats || !press.repeat)) {
      return binding.shortcut;
    }
  }
  return std::nullopt;
}

// The character that the press stands for. Where the layout types no Latin one, that is the
// character which the same key has on a US layout.
std::optional<char32_t> latin_character(const KeyPress& press) {
  constexpr char32_t end_of_ascii = 0x80;
  constexpr char32_t end_of_latin = 0x370;
  const auto* text = std::get_if<std::string>(&press.key);
  const auto typed = base::characters(text ? base::ascii_lower(*text) : "");
  const auto types_below = [&](char32_t end) { return typed.size() == 1 && typed[0] < end; };

  // The order of these checks matters. A typed ASCII character wins, so shortcuts follow the
  // letters of a Latin layout.
  if (types_below(end_of_ascii)) return typed[0];
  // Comes before the wider Latin check, so a key that types ü in this place still gives the
  // bracket.
  if (press.code == "BracketLeft") return '[';
  if (press.code == "Comma") return ',';
  if (types_below(end_of_latin)) return typed[0];
  if (press.code.starts_with("Key") || press.code.starts_with("Digit")) {
    // The last character of the code is the key's own: KeyF gives f and Digit1 gives 1. A Cyrillic
    // ф, at 0x444, gets this far.
    return base::ascii_lower(press.code).back();
  }
  return std::nullopt;
}

std::optional<Shortcut> ctrl_shortcut(char32_t character) {
  using shortcut::Go;
  switch (character) {
    case ',': return Go{route::Settings{}};
    case '[': return Back;
    case 'f': return FocusSearch;
    case 'l': return ToggleLike;
    case 'p': return NowPlaying;
    case '1': return Go{route::Home{}};
    case '2': return Go{route::Wave{}};
    case '3': return Go{route::Search{}};
    case '4': return Go{route::Collection{}};
    case '5': return Go{route::Podcasts{}};
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<Shortcut> shortcut_for_key(const KeyPress& press) {
  if (const auto* named = std::get_if<NamedKey>(&press.key)) {
    return named_key_shortcut(*named, press);
  }
  // Character shortcuts never repeat, so holding Ctrl+L toggles the like once.
  if (press.repeat) return std::nullopt;
  const auto character = latin_character(press);
  if (press.modifiers == ctrl && character) return ctrl_shortcut(*character);
  // The key's position counts as well as its character, for layouts that type something else
  // there.
  if (press.modifiers == plain && (character == U'/' || press.code == "Slash")) return FocusSearch;
  return std::nullopt;
}

}  // namespace app
