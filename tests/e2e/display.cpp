/*
 * Drives and inspects a private X server, over an xcb connection for events, messages and pixels
 * and with command-line tools for the rest. `focus` has to succeed first, since it stores the
 * window that `title` and `close_window` act on. Pixels are read from the root window, so `find`
 * sees what is on the screen and not one window's content. Refused xcb requests become exceptions.
 */
#include "e2e/display.hpp"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <stdexcept>

#include <poll.h>
#include <xcb/xcb.h>

#include "base/text.hpp"
#include "support/waiting.hpp"

namespace e2e {
namespace {

using test_support::execute;
using test_support::output_of;

// Takes over a reply, error or event that xcb allocated with malloc, hence `std::free`. Null means
// that no reply came.
template <class Reply>
auto owned(Reply* reply) {
  if (!reply) throw std::runtime_error("the X server refused a request");
  return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

// Waits for the server's verdict, so on return the request has taken effect.
void check(xcb_connection_t* connection, xcb_void_cookie_t request) {
  if (auto* error = xcb_request_check(connection, request)) {
    throw std::runtime_error("X error " + std::to_string(owned(error)->error_code));
  }
}

xcb_window_t root_of(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

}  // namespace

Display::Display() : connection_(xcb_connect(nullptr, nullptr), xcb_disconnect) {
  // `xcb_connect` does not return null on failure; the error has to be asked for. The server is
  // declared before the connection, so it starts first and stops last.
  if (xcb_connection_has_error(connection_.get())) throw std::runtime_error("no X server");
}

void Display::await_mapping(const std::function<void()>& cause) const {
  auto* const connection = connection_.get();
  const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Subscribing comes before `cause`, and `check` waits until it is in force, or a quick mapping
  // could be missed.
  check(connection, xcb_change_window_attributes_checked(connection, root_of(connection),
                                                         XCB_CW_EVENT_MASK, &events));
  cause();
  pollfd socket{xcb_get_file_descriptor(connection), POLLIN};
  do {
    // The queue is emptied before each `poll`, because events that xcb has already read no longer
    // make the socket readable. The patience limits each quiet spell, not the whole wait.
    while (auto* event = xcb_poll_for_event(connection)) {
      if (owned(event)->response_type == XCB_MAP_NOTIFY) return;
    }
  } while (poll(&socket, 1, std::chrono::milliseconds(test_support::patience).count()) > 0 &&
           !xcb_connection_has_error(connection));
  throw std::runtime_error("no window was mapped");
}

bool Display::focus(const std::string& window_class) {
  const auto found = execute({{"xdotool", "search", "--onlyvisible", "--class", window_class}});
  if (found.status != 0) return false;
  // `stoul` stops at the line's end, so the first of several windows is taken.
  window_ = std::stoul(found.output);
  output_of({"xdotool", "windowfocus", std::to_string(window_)});
  return true;
}

std::string Display::title() const {
  return std::string(base::trim(output_of({"xdotool", "getwindowname", std::to_string(window_)})));
}

// Asks the program to close its window itself, which lets it shut down in its own way.
void Display::close_window() const {
  const xcb_client_message_event_t event{.response_type = XCB_CLIENT_MESSAGE,
                                         .format = 32,
                                         .window = window_,
                                         .type = atom("WM_PROTOCOLS"),
                                         .data = {.data32 = {atom("WM_DELETE_WINDOW")}}};
  // With an empty event mask the message goes to the client that created the window.
  check(connection_.get(),
        xcb_send_event_checked(connection_.get(), false, window_, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&event)));
}

std::optional<int> Display::find(Color color, Area area) const {
  auto* const connection = connection_.get();
  const xcb_window_t root = root_of(connection);
  // The plane mask leaves the top byte zero, so a pixel compares directly with 0xRRGGBB.
  const auto request = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, area.corner.x,
                                     area.corner.y, area.width, area.height, 0xFFFFFF);
  const auto image = owned(xcb_get_image_reply(connection, request, nullptr));
  const std::span pixels(reinterpret_cast<const Color*>(xcb_get_image_data(image.get())),
                         area.width * area.height);
  const auto found = std::ranges::find(pixels, color);
  if (found == pixels.end()) return std::nullopt;
  // Pixels come row by row, so the first match lies on the topmost line. With the corner at y 100
  // and a width of 50, index 120 gives 100 + 120 / 50 = 102.
  return area.corner.y + static_cast<int>(found - pixels.begin()) / area.width;
}

void Display::save_picture(const std::filesystem::path& path) {
  // The exit status is not looked at, so a failed picture does not throw.
  execute({{"import", "-silent", "-window", "root", path}});
}

std::uint32_t Display::atom(const std::string& name) const {
  // `false` creates a missing atom instead of returning none.
  const auto request = xcb_intern_atom(connection_.get(), false, name.size(), name.data());
  return owned(xcb_intern_atom_reply(connection_.get(), request, nullptr))->atom;
}

}  // namespace e2e
