// An X server with no window manager, the window on it, and what it shows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "support/daemons.hpp"

struct xcb_connection_t;

namespace e2e {

struct Point {
  int x = 0;
  int y = 0;
};

struct Area {
  Point corner;
  int width = 1;
  int height = 1;
};

using Color = std::uint32_t;  // 0xRRGGBB

class Display {
public:
  Display();

  // Runs `cause`, and returns at the moment that a window is mapped.
  void await_mapping(const std::function<void()>& cause) const;
  // Gives the keyboard to the window of that class, if there is one yet.
  bool focus(const std::string& window_class);
  // Of the window that has the keyboard.
  std::string title() const;
  // As a window manager's close button does.
  void close_window() const;

  // The topmost line of the area in which the colour occurs.
  std::optional<int> find(Color color, Area area) const;
  static void save_picture(const std::filesystem::path& path);

private:
  std::uint32_t atom(const std::string& name) const;

  test_support::XServer server_;
  std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_;
  std::uint32_t window_ = 0;
};

}  // namespace e2e
