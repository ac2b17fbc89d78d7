// The state and the messages of the search bar and the search page.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "app/load_state.hpp"
#include "ym_api/pages.hpp"

namespace app {

struct SearchState {
  std::string input;  // as typed
  std::string query;  // as last submitted, trimmed
  std::vector<std::string> suggestions;
  LoadState<ym_api::SearchResults> results;  // of `query` in `tab`, every page so far
  ym_api::TrackList top_tracks;              // the first few of the results
  std::uint32_t page = 0;                    // the last one in `results`
  bool loading_more = false;
  bool suggestions_open = false;
  ym_api::SearchKind tab = ym_api::SearchKind::All;
};

inline bool suggestions_shown(const SearchState& search) {
  return search.suggestions_open && !search.suggestions.empty();
}

namespace msg::search {

struct Changed {
  std::string text;
};
// The pause after a keystroke is over.
struct Settled {
  std::string text;
};
struct Suggestions {
  std::string text;
  ym_api::Result<std::vector<std::string>> result;
};
struct Pick {
  std::string text;
};
struct Submit {};
struct CloseSuggestions {};
struct Tab {
  ym_api::SearchKind kind;
};
struct Loaded {
  std::string query;
  ym_api::SearchKind kind;
  std::uint32_t page;
  ym_api::Result<ym_api::SearchResults> result;
};
BOOST_DESCRIBE_STRUCT(Loaded, (), (query, kind, page, result))
struct More {};

using Any =
    std::variant<Changed, Settled, Suggestions, Pick, Submit, CloseSuggestions, Tab, Loaded, More>;

}  // namespace msg::search

using SearchMessage = msg::search::Any;

}  // namespace app
