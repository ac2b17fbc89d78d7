/*
 * Builds a sample window that puts many of the toolkit's widgets on one screen: text, canvas, lazy
 * lists, inputs, a slider and an overlay. The view is a function of the state; widgets carry
 * messages made of a verb and a text, and `update` turns some of these into changes of the state
 * or into tasks. Several elements hold closures that refer to the state, so it must stay in place
 * while they are in use. Files are read once and kept for the life of the process.
 */
#include "gallery.hpp"

#include <cmath>
#include <map>
#include <numbers>

#include "base/files.hpp"

namespace gallery {
namespace {

using namespace toolkit;

constexpr float pi = std::numbers::pi_v<float>;
constexpr Color outline = rgb(0x3A3546);
constexpr Color bright = rgb(0xEEEAF3);
constexpr Color muted = rgb(0xA39CB0);
constexpr Color accent = rgb(0xF0B23E);

constexpr TextStyle title{{"Unbounded", 600}, 34};
constexpr TextStyle strong{{"Onest", 600}, 14};
constexpr TextStyle medium{{"Onest", 500}, 14};
constexpr TextStyle small{{"Onest", 400}, 12.5f, 1.45f};

std::string_view asset(const std::string& name) {
  // Entries of a map don't move when others are added, so views returned earlier stay valid. A
  // file that can't be read throws.
  static std::map<std::string, std::string> files;
  const auto [file, is_new] = files.try_emplace(name);
  if (is_new) file->second = base::read_file(TULVO_ASSETS "/" + name).value();
  return file->second;
}

Block icon(const std::string& name) {
  return svg(asset("icons/" + name + ".svg")).size(18);
}

Button flat_button(Element content, Message message) {
  // Hovered and pressed share this look. The content sets no colour of its own where it should
  // follow the button's.
  const BoxStyle lit{.background = raised, .text_color = bright, .radius = 8};
  return button(std::move(content))
      .style({.active = {.text_color = muted}, .hovered = lit, .pressed = lit})
      .on_press(std::move(message))
      .padding(8);
}

Element cover(const State& state, std::size_t index, float side, float radius) {
  const Gradient hues{0.75f * pi, {{0, rgb(0xE0526A)}, {0.55f, rgb(0x2A6F5A)}, {1, raised}}};
  // Indices past the loaded covers get a gradient of the same size, so the layout doesn't depend
  // on how many there are.
  if (index < state.covers.size()) return image(state.covers[index], radius).size(side);
  return container().style({.background = hues, .radius = radius}).size(side);
}

// Draws 14 lines from back to front, each a little thicker and more opaque than the last: the
// width goes from 1 to 2.04 and the opacity from 0.08 to 0.6.
std::vector<Stroke> wave(Size size, float phase) {
  std::vector<Stroke> strokes;
  for (int line = 0; line < 14; ++line) {
    const auto i = static_cast<float>(line);
    Stroke& stroke = strokes.emplace_back(
        Stroke{.width = 1 + 0.08f * i, .color = with_alpha(accent, 0.08f + 0.04f * i)});
    // Later lines move faster, by 0.61 of the phase against 0.35 for the first, so the lines drift
    // against each other instead of sliding as one.
    const float shift = 0.5f * i + phase * (0.35f + 0.02f * i);
    // Points are 6 apart and the last lies at or past the right edge, so no gap shows there: a
    // width of 100 ends at 102.
    for (int column = 0; column * 6 < size.width + 6; ++column) {
      const auto x = static_cast<float>(column * 6);
      // Runs from 0 to pi across the width, so a wider canvas stretches the curve rather than
      // adding waves.
      const float u = pi * x / size.width;
      const float swing =
          std::sin(u * (1.6f + 0.09f * i) + shift) + 0.35f * std::sin(4.2f * u - shift);
      // The swing stays within 1.35 either way, which keeps all lines between about 0.15 and 0.76
      // of the height.
      stroke.points.push_back(
          {x, size.height * (0.22f + 0.028f * i + (0.05f + 0.006f * i) * swing)});
    }
  }
  return strokes;
}

Element hero(const State& state) {
  const BoxStyle pill{.background = accent,
                      .text_color = background,
                      .radius = 999,
                      .shadow = {with_alpha(black, 0.4f), {0, 4}, 12}};
  // The same style for all four states, so the button doesn't react visibly to the pointer.
  const Element play =
      button(row({icon("play-filled"), text("Play", strong)}).spacing(8).align(Align::Center))
          .style({pill, pill, pill, pill})
          .padding({11, 18});
  // Mixes Latin, Cyrillic, a symbol and something like markup, which should appear literally, and
  // limits it all to two lines.
  const Element note =
      text(
          "A paragraph that wraps where its room ends. Съешь ещё этих мягких французских булок, "
          "да выпей чаю ♪ <b>not bold</b>, and then an end that has no room",
          small)
          .color(muted)
          .wrap(2)
          .max_width(420);
  const Element words =
      row({column({text("Моя волна", title), note}).width(fill), play}).align(Align::End);
  // The words lie over the canvas and are pushed to the bottom. The canvas reads the phase through
  // a reference each time it draws.
  return container(stack({canvas([&state](Size size) { return wave(size, state.phase); }),
                          container(words).height(fill).align_y(Align::End).padding({26, 28})}))
      .style({.background = Gradient{0, {{0, surface}, {1, mix(surface, accent, 0.1f)}}},
              .border = {outline, 1},
              .radius = 16})
      .height(340)
      .clip();
}

Element track(const State& state, std::size_t index) {
  const std::string number = std::to_string(index + 1);
  // Every third name is a run of the widest letter, to strain the layout: index 3 gives 3 * 20 + 9
  // = 69 of them, index 6 gives 129.
  const std::string name = index % 3 ? "Track " + number : std::string(index % 7 * 20 + 9, 'm');
  const Element cells =
      row({container(text(number, small)).width(36).center(), cover(state, index, 40, 6),
           column({text(name, medium).color(bright), text("Artist " + number, small)})
               .width(fill_portion(22)),
           text("Album " + number, small).width(fill_portion(14)),
           flat_button(icon("heart"), {"like", number}), text("3:07", small),
           flat_button(icon("ellipsis"), {"more", number})})
          .spacing(12)
          .height(52)
          .align(Align::Center);
  // The row is itself a button that contains two more, and the area around it adds the right
  // button. Messages carry the number as shown, counted from 1, not the index.
  return mouse_area(flat_button(cells, {"play", number}).padding({0, 10}))
      .on_right_press(Message{"menu", number});
}

Element page(const State& state) {
  const auto card = [&state](std::size_t index) {
    // A radius of 50 on a side of 100 makes every odd cover a circle.
    return cover(state, index, 100, index % 2 ? 50 : 10);
  };
  const auto list_row = [&state](std::size_t index) { return track(state, index); };
  // The lazy lists are told the sizes of their items: 100 by 100 must agree with the side given to
  // `cover`, and 52 with the height that `track` sets.
  return scrollable(column({hero(state), lazy_grid(8, {100, 100}, 12, 14, card),
                            lazy_column(state.rows, 52, 2, list_row)})
                        .spacing(20)
                        .padding({0, 28}))
      .style({.scroller = outline, .scroller_hovered = muted, .radius = 999})
      .id("page");
}

Element search_bar(const State& state) {
  const auto field = [](Color edge) {
    return BoxStyle{.background = surface, .border = {edge, 1}, .radius = 999};
  };
  // `update` focuses this input by the name "search", so the two must change together. The input
  // shows `state.query`; typed text reaches it by way of a message and the next view.
  return container(text_input("search", state.query, {{"Onest"}, 14})
                       .placeholder("Search")
                       .style({field(outline), field(accent), bright, muted, rgb(0x6B5232)})
                       .on_input([](std::string typed) {
                         return Message{"typed", std::move(typed)};
                       })
                       .on_submit(Message{"submit", state.query})
                       .padding({10, 16})
                       .width(420))
      .padding({14, 28});
}

Element sidebar(const State& state) {
  std::vector<bool> modules;
  // A fixed pattern of 21 by 21 modules, not a real code. Index 5 gives 25 % 11 = 3, which is set;
  // index 2 gives 4, which isn't.
  for (int index = 0; index < 21 * 21; ++index) modules.push_back(index * index % 11 < 4);
  // The verb serves as both the label and the message.
  const auto entry = [](const std::string& icon_name, const std::string& verb) {
    return flat_button(row({icon(icon_name), text(verb, medium)}).spacing(12), {verb}).width(fill);
  };
  return column({entry("house", "popover"), entry("search", "focus"), entry("copy", "copy"),
                 qr_code(std::move(modules), background, white).size(200), space().height(fill),
                 slider(1, state.volume,
                        [](double to) {
                          // A message carries text, so the number is written out here and parsed
                          // again in `update`: 0.25 travels as "0.250000".
                          return Message{"volume", std::to_string(to)};
                        })
                     .step(0.25)
                     .style({accent, raised, 4, bright, 6})})
      .spacing(6)
      .padding(16)
      .width(232);
}

// Lies over the right half of the search field.
Element popover() {
  // The outer container only positions the box, so `opaque` wraps the inner one alone. The field
  // spans 261 to 681, after a sidebar of 232, a divider of 1 and a padding of 28; the box spans
  // 400 to 780.
  return container(opaque(container(text("Over the field", medium))
                              .style({.background = raised,
                                      .border = {outline, 1},
                                      .radius = 12,
                                      .shadow = {with_alpha(black, 0.5f), {0, 12}, 30}})
                              .width(380)
                              .height(200)
                              .center()))
      .padding({8, 0, 0, 400});
}

Element view(const State& state) {
  const Element divider = container().style({.background = outline}).width(1).height(fill);
  // A closed popover is an empty element, so the stack has two children either way.
  return container(stack({row({sidebar(state), divider, column({search_bar(state), page(state)})}),
                          state.popover ? popover() : Element()}))
      .style({.text_color = bright});
}

}  // namespace

// The fonts must cover each family and weight that the text styles name: Onest in 400, 500 and
// 600, and Unbounded in 600.
quick::WindowSettings window_settings() {
  return {.size = {1280, 800},
          .minimum_size = {960, 620},
          .application_id = "app.tulvo.Gallery",
          .icon = asset("tulvo.png"),
          .fonts = {asset("fonts/Onest-Regular.ttf"), asset("fonts/Onest-Medium.ttf"),
                    asset("fonts/Onest-SemiBold.ttf"), asset("fonts/Unbounded-SemiBold.ttf")}};
}

quick::Presentation<State> presentation() {
  return {.view = view,
          .title = [](const State& state) { return "Gallery " + state.query; },
          .background = [](const State&) { return background; }};
}

// Verbs without a branch here, such as "play", "like" or "submit", change nothing and start no
// task.
Task<Message> update(State& state, const Message& message) {
  using Task = Task<Message>;
  if (message.verb == "typed") state.query = message.detail;
  if (message.verb == "volume") state.volume = std::stod(message.detail);
  // 25 ticks advance the phase by 1.
  if (message.verb == "tick") state.phase += 0.04f;
  if (message.verb == "popover") state.popover = !state.popover;
  if (message.verb == "copy") return Task::write_clipboard(state.query);
  // "popover" was handled above and comes here as well: opening or closing it also focuses the
  // field. Selecting everything lets the next typed text replace the query.
  if (message.verb == "focus" || message.verb == "popover") {
    return Task::batch({Task::focus("search"), Task::select_all("search")});
  }
  return {};
}

}  // namespace gallery
