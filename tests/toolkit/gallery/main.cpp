// toolkit_gallery [IMAGE]...: shows the gallery with these covers, and prints every message.
#include <iostream>

#include "base/files.hpp"
#include "base/match.hpp"
#include "gallery.hpp"

namespace {

using gallery::Message;
using gallery::State;
using Subscription = toolkit::Subscription<Message>;

// Joins the parts of a key press into one detail that the window tests match as a whole line. Ctrl
// and l held on give "ctrl+l KeyL", printed after the verb as "key ctrl+l KeyL". The space before
// the code stays even when the code is empty, so a test has to wait for "key escape " with its
// trailing space.
Message describe(const toolkit::KeyPress& press) {
  const std::string key = base::match(
      press.key, [](const std::string& typed) { return typed; },
      [](toolkit::NamedKey named) -> std::string {
        if (named == toolkit::NamedKey::Escape) return "escape";
        return named == toolkit::NamedKey::ArrowRight ? "right" : "other";
      },
      [](toolkit::Unidentified) { return std::string(); });
  return {"key", (press.modifiers.ctrl ? "ctrl+" : "") + key + " " + press.code +
                     (press.repeat ? " again" : "")};
}

}  // namespace

int main(int argc, char** argv) {
  State state;
  for (int index = 1; index < argc; ++index) {
    state.covers.emplace_back(base::SharedBytes(base::read_file(argv[index]).value()));
  }
  const toolkit::Program<State, Message> program{
      .boot = [&state] { return std::pair(state, toolkit::Task<Message>()); },
      .update =
          [](State& current, const Message& message) {
            // Flushed with endl because the window tests read this output through a process while
            // the gallery is still running. A line left in the buffer would look like a message
            // that never came.
            std::cout << message.verb << ' ' << message.detail << std::endl;
            return gallery::update(current, message);
          },
      .subscription =
          [](const State&) {
            return std::vector{Subscription::on<toolkit::KeyPress>("keys", describe),
                               Subscription::on<toolkit::LeftRelease>(
                                   "release", [](auto) { return Message{"release"}; })};
          }};
  const auto ended =
      toolkit::quick::run(gallery::window_settings(), program, gallery::presentation());
  if (!ended) std::cerr << "Error: " << ended.error() << '\n';
  // A run that could not start ends with status 1 and a line on the error stream, which the window
  // tests check.
  return ended ? 0 : 1;
}
