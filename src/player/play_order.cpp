/*
 * Keeps two arrangements of the same entry numbers, one for the list and one for playing, so that
 * shuffling can be undone. Edits must change both. Added tracks stay stored after removal, which
 * keeps the numbers of the others valid.
 */
#include "player/play_order.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

namespace player {

PlayOrder::PlayOrder(ym_api::TrackList tracks, std::size_t start)
    : shared_(std::move(tracks)), list_order_(shared_.size()), pos_(start) {
  std::iota(list_order_.begin(), list_order_.end(), 0);
  order_ = list_order_;
}

const ym_api::TrackSummary& PlayOrder::operator[](std::size_t pos) const {
  const std::size_t entry = order_[pos];
  // With 10 shared tracks, entry 12 is `added_[2]`.
  return entry < shared_.size() ? shared_[entry] : added_[entry - shared_.size()];
}

void PlayOrder::shuffle(Random& random) {
  if (empty()) return;
  std::swap(order_.front(), order_[pos_]);
  std::shuffle(order_.begin() + 1, order_.end(), random);
  pos_ = 0;
}

void PlayOrder::restore_list_order() {
  if (empty()) return;
  // The search is by entry number and not by track, so it finds the right place even if a track is
  // listed twice.
  pos_ = std::ranges::find(list_order_, order_[pos_]) - list_order_.begin();
  order_ = list_order_;
}

void PlayOrder::append(ym_api::TrackSummary track) {
  const std::size_t entry = add_entry(std::move(track));
  list_order_.push_back(entry);
  order_.push_back(entry);
}

void PlayOrder::insert_next(ym_api::TrackSummary track) {
  if (empty()) return append(std::move(track));
  const std::size_t entry = add_entry(std::move(track));
  // While shuffled, the current entry has different places in the two orders, so each needs its
  // own search.
  list_order_.insert(std::ranges::find(list_order_, order_[pos_]) + 1, entry);
  order_.insert(order_.begin() + pos_ + 1, entry);
}

void PlayOrder::remove(std::size_t pos) {
  std::erase(list_order_, order_[pos]);
  order_.erase(order_.begin() + pos);
  // Removing place 2 while place 5 is current moves the current entry to 4.
  if (pos < pos_) --pos_;
}

void PlayOrder::remove_upcoming() {
  while (size() > pos_ + 1) remove(size() - 1);
}

std::size_t PlayOrder::add_entry(ym_api::TrackSummary track) {
  added_.push_back(std::move(track));
  return shared_.size() + added_.size() - 1;
}

}  // namespace player
