// Runs a program in a window. This is the one header of the folder that others include, and the one
// that is free of Qt.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "toolkit/appearance.hpp"
#include "toolkit/element.hpp"
#include "toolkit/loop.hpp"
#include "toolkit/message.hpp"

namespace toolkit::quick {

// The icon and the fonts are read in place, for as long as the window is open.
struct WindowSettings {
  Size size;
  Size minimum_size;
  std::string application_id;
  std::string_view icon;                // PNG. One that does not decode is left out.
  std::vector<std::string_view> fonts;  // The first is for the texts that name no font.
};

template <class State>
struct Presentation {
  std::function<Element(const State&)> view;
  std::function<std::string(const State&)> title;
  std::function<Color(const State&)> background;
};

// A booted program, as its window sees it.
class Application {
public:
  virtual ~Application() = default;

  virtual void post(const AnyMessage& message) = 0;
  virtual void report(const WindowEvent& event) = 0;
  virtual bool turn() = 0;
  virtual Element view() const = 0;
  virtual std::string title() const = 0;
  virtual Color background() const = 0;
};

using Boot = std::function<std::unique_ptr<Application>(Window&, std::function<void()> wake)>;

template <class State, class Message>
class LoopApplication : public Application {
public:
  LoopApplication(const Program<State, Message>& program, Presentation<State> presentation,
                  Window& window, std::function<void()> wake)
      : loop_(program, window, std::move(wake)), presentation_(std::move(presentation)) {}

  void post(const AnyMessage& message) override { loop_.post(message.as<Message>()); }
  void report(const WindowEvent& event) override { loop_.report(event); }
  bool turn() override { return loop_.turn(); }
  Element view() const override { return presentation_.view(loop_.state()); }
  std::string title() const override { return presentation_.title(loop_.state()); }
  Color background() const override { return presentation_.background(loop_.state()); }

private:
  Loop<State, Message> loop_;
  Presentation<State> presentation_;
};

base::Result<void> run(const WindowSettings& settings, const Boot& boot);

// Makes the calling thread the GUI thread, and returns when the window has been closed. When no
// window can be opened it fails, without booting the program.
template <class State, class Message>
base::Result<void> run(const WindowSettings& settings, const Program<State, Message>& program,
                       const Presentation<State>& presentation) {
  return run(settings, [&](Window& window, std::function<void()> wake) {
    return std::make_unique<LoopApplication<State, Message>>(program, presentation, window,
                                                             std::move(wake));
  });
}

}  // namespace toolkit::quick
