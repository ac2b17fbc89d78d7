// The pictograms of the interface, from the Lucide icon set.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "toolkit/appearance.hpp"
#include "toolkit/element.hpp"

namespace style {

enum class UiIcon : std::uint8_t {
  House,
  AudioLines,
  Search,
  Library,
  Podcast,
  Plus,
  LogOut,
  ChevronLeft,
  ChevronRight,
  TrendingUp,
  Play,
  Pause,
  SkipBack,
  SkipForward,
  Shuffle,
  Repeat,
  Repeat1,
  Heart,
  HeartFilled,
  Ban,
  MicVocal,
  ListMusic,
  Volume2,
  VolumeX,
  Ellipsis,
  Disc3,
  Lock,
  Globe,
  Pencil,
  Trash2,
  GripVertical,
  X,
  Copy,
  Clock3,
  SlidersHorizontal,
  Settings,
  ArrowUpToLine,
  ArrowDownToLine,
  User,
  Maximize2,
  ChevronDown,
};

inline constexpr float icon_size = 18;

std::string_view icon_svg(UiIcon icon);

// Without a colour it has the text colour of the button or container around it.
toolkit::Element icon_view(UiIcon icon, std::optional<toolkit::Color> color = std::nullopt,
                           float size = icon_size);

}  // namespace style
