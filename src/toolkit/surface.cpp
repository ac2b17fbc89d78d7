/*
 * Keeps a laid-out tree, its latest frame and the memory that outlives both in step. Changes mark
 * the frame stale, and the next query or input settles it: the tree is placed, the held control is
 * found again by its identity, and hover is updated, with a second placement if that changed.
 * Events go to the regions of the frame, and the messages they send gather until taken. Region
 * pointers last only until the next placement, so whatever must outlast one is kept as a copy or
 * an identity.
 */
#include "toolkit/surface.hpp"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "toolkit/controls.hpp"

namespace toolkit {

void Surface::show(Element root, Size size) {
  root_ = root ? lay_out(root, size, measurer_) : Node();
  size_ = size;
  stale_ = true;
}

const DisplayList& Surface::display_list() {
  settle();
  changed_ = false;
  return frame_.display_list;
}

Cursor Surface::cursor() {
  settle();
  if (held_) return held_->element->cursor().value_or(Cursor::Arrow);
  for (const Region* region : regions_under_pointer()) {
    if (const auto cursor = region->element->cursor()) return *cursor;
  }
  return Cursor::Arrow;
}

std::vector<AnyMessage> Surface::take_messages() {
  settle();
  return std::exchange(messages_, {});
}

void Surface::move_pointer(std::optional<Point> position) {
  settle();
  // While a control is held, leaving the window is ignored and the last position stands.
  if (held_ && !position) return;
  pointer_ = position;
  if (held_) send(*held_, event::Drag{});
  if (update_hover()) stale_ = true;
}

void Surface::press(MouseButton button) {
  settle();
  if (held_) return;
  const auto outwards = regions_under_pointer();
  // A press outside the focused input drops the focus before the press is offered. focus() only
  // marks the frame stale, so the region pointers gathered above stay valid.
  if (!memory_.focused.empty() && !memory_.is_hovered(named_identity(memory_.focused))) focus({});
  const std::vector<const Region*> inwards(outwards.rbegin(), outwards.rend());
  // A region that takes the interception keeps the press from those further in.
  if (button == MouseButton::Left && offer(inwards, event::Intercept{})) return;
  offer(outwards, event::Press{button});
}

void Surface::release(MouseButton button) {
  settle();
  if (held_ && button == MouseButton::Left) let_go();
}

void Surface::scroll(float distance) {
  settle();
  offer(regions_under_pointer(), event::Scroll{distance});
}

const std::string& Surface::focused() {
  settle();
  return memory_.focused;
}

void Surface::focus(std::string id) {
  memory_.focused = std::move(id);
  stale_ = true;
}

bool Surface::selecting() const {
  // With nothing held, the empty optional equals no identity.
  return memory_.held == named_identity(memory_.focused);
}

void Surface::edit(std::string text) {
  send_to_focus(event::Edit{std::move(text)});
}

void Surface::submit() {
  send_to_focus(event::Submit{});
}

void Surface::snap(std::string_view id, float share) {
  // Creates the state if there is none yet; the snap then waits for the next placement.
  memory_.scrolls[named_identity(id)].snap = share;
  stale_ = true;
}

// What is hovered is known only once the tree is placed, and in turn changes how it looks.
void Surface::settle() {
  if (!stale_) return;
  place();
  if (held_) {
    if (const Region* current = find_region(held_->identity)) {
      // The held region is a copy from an earlier frame, so its bounds are refreshed here.
      held_ = *current;
    } else {
      // With the held control gone, this empties the hover list, so a button that vanished gets
      // its release but does not count it as a click.
      update_hover();
      let_go();
    }
  }
  if (update_hover()) place();
  stale_ = false;
  changed_ = true;
}

void Surface::place() {
  const Frame earlier = std::exchange(frame_, {});
  frame_.display_list.reserve(earlier.display_list.size());
  const Rect window{0, 0, size_.width, size_.height};
  const Place top{.measurer = measurer_,
                  .memory = memory_,
                  .frame = frame_,
                  .clip = window,
                  .near = window.grown(look_ahead)};
  if (root_.element) top.place_child(root_, {}, 0);

  // A sensor fires when its key was not in the earlier frame, and once only if two share a key.
  // The second placement of a settle therefore repeats nothing.
  std::unordered_set<std::string_view> fired;
  for (const auto& [key, message] : earlier.near_sensors) fired.insert(key);
  for (const auto& [key, message] : frame_.near_sensors) {
    if (fired.insert(key).second) messages_.push_back(message);
  }

  if (!find_region(named_identity(memory_.focused))) memory_.focused.clear();
  // Offsets of unnamed scrollables go with their regions, while named ones survive being out of
  // the tree.
  std::erase_if(memory_.scrolls, [this](const auto& entry) {
    return !entry.second.named && !find_region(entry.first);
  });
  // A snap counts for one placement only.
  for (auto& [identity, state] : memory_.scrolls) state.snap.reset();
}

// While a control is held, nothing else reacts to the pointer passing over it.
bool Surface::update_hover() {
  auto regions = regions_under_pointer();
  const auto is_held = [this](const Region* region) { return memory_.held == region->identity; };
  // Off the held control, nothing is hovered at all.
  if (held_ && std::ranges::none_of(regions, is_held)) regions.clear();

  std::vector<Identity> hovered;
  for (const Region* region : regions) {
    hovered.push_back(region->identity);
    // The old hover list must stay in place during this loop, as it tells which regions are newly
    // entered.
    if (!memory_.is_hovered(region->identity)) send(*region, event::Enter{});
  }
  if (hovered == memory_.hovered) return false;
  memory_.hovered = std::move(hovered);
  return true;
}

// The topmost region, then those around it.
std::vector<const Region*> Surface::regions_under_pointer() const {
  std::vector<const Region*> found;
  if (!pointer_) return found;
  const auto& regions = frame_.regions;
  // Regions are stored from the bottom up, so the search runs backwards.
  const auto top = std::find_if(regions.rbegin(), regions.rend(), [this](const Region& region) {
    return region.bounds.contains(*pointer_) && region.clip.contains(*pointer_);
  });
  if (top == regions.rend()) return found;
  // The others follow by their outer links, without testing whether the pointer is within their
  // bounds.
  found.push_back(&*top);
  while (const auto outer = found.back()->outer) found.push_back(&regions[*outer]);
  return found;
}

const Region* Surface::find_region(Identity identity) const {
  const auto found = std::ranges::find(frame_.regions, identity, &Region::identity);
  return found == frame_.regions.end() ? nullptr : &*found;
}

Reply Surface::send(const Region& region, const Event& event) {
  const Input input{region, pointer_.value_or(Point()), memory_, messages_};
  const Reply reply = region.element->handle(event, input);
  // A control that reacted may have changed the memory, on which the looks depend.
  if (reply != Reply::Pass) stale_ = true;
  return reply;
}

// Returns whether one of the regions took the event.
bool Surface::offer(const std::vector<const Region*>& regions, const Event& event) {
  for (const Region* region : regions) {
    const Reply reply = send(*region, event);
    if (reply == Reply::Hold) {
      held_ = *region;
      memory_.held = region->identity;
    }
    if (reply != Reply::Pass) return true;
  }
  return false;
}

// Also for a control that has left the tree, so that a slider always finishes what it began.
void Surface::let_go() {
  // The hold is cleared only after the release has been handled.
  send(*held_, event::Release{});
  held_.reset();
  memory_.held.reset();
  stale_ = true;
}

void Surface::send_to_focus(const Event& event) {
  // focused() settles first, so the region comes from the current frame.
  if (const Region* region = find_region(named_identity(focused()))) send(*region, event);
}

}  // namespace toolkit
