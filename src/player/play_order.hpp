// The entries of the play queue, the order in which they play and the place reached in it.
#pragma once

#include <cstddef>
#include <random>
#include <vector>

#include "ym_api/summaries.hpp"

namespace player {

using Random = std::minstd_rand;

// A `pos` is a place in the play order. There is a current one unless the order is empty.
class PlayOrder {
public:
  PlayOrder() = default;
  // Shares the list instead of copying it. `start` lies inside it.
  PlayOrder(ym_api::TrackList tracks, std::size_t start);

  std::size_t size() const { return order_.size(); }
  bool empty() const { return order_.empty(); }
  std::size_t pos() const { return pos_; }
  const ym_api::TrackSummary& operator[](std::size_t pos) const;

  void go_to(std::size_t pos) { pos_ = pos; }

  // The current entry comes first, and all the others follow it at random.
  void shuffle(Random& random);
  void restore_list_order();

  // These change the list order too.
  void append(ym_api::TrackSummary track);
  void insert_next(ym_api::TrackSummary track);
  void remove(std::size_t pos);  // any but the current one
  void remove_upcoming();

private:
  std::size_t add_entry(ym_api::TrackSummary track);

  // The entries are numbered through the shared list and on through those added since.
  ym_api::TrackList shared_;
  std::vector<ym_api::TrackSummary> added_;
  std::vector<std::size_t> list_order_;
  std::vector<std::size_t> order_;
  std::size_t pos_ = 0;
};

}  // namespace player
