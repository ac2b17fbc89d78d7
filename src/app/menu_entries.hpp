// The entries of a context menu. They are worked out whenever they are needed, so that a menu
// always agrees with what is liked and what is playing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "app/message.hpp"
#include "app/overlays.hpp"
#include "style/icons.hpp"

namespace app {

struct App;

struct OpensSubmenu {};
using MenuAction = std::variant<Message, OpensSubmenu>;

struct MenuEntry {
  style::UiIcon icon;
  std::string label;                 // translated
  std::optional<MenuAction> action;  // none for an inactive entry
  bool danger = false;
};

using MenuSection = std::vector<MenuEntry>;

// What the entries depend on besides their target.
struct MenuContext {
  std::span<const ym_api::PlaylistSummary> own_playlists;  // points into the state
  std::uint64_t user_id = 0;
  bool is_current = false;
  bool is_liked = false;
  bool is_disliked = false;
};

MenuContext menu_facts(const App& app, const PlayItem& target);

// No section is empty.
std::vector<MenuSection> menu_entries(const PlayItem& target, const MenuContext& context);

// What "Add to playlist" opens. Empty unless the target is a track.
MenuSection submenu_entries(const PlayItem& target, const MenuContext& context);

bool opens_submenu(const MenuEntry& entry);

// What picking the entry sends; null when it is inactive or opens the submenu.
const Message* entry_message(const MenuEntry& entry);

}  // namespace app
