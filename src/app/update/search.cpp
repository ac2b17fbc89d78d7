// The search: suggestions while the user types, and results page by page. An answer that no longer
// fits what is shown is dropped.

#include <chrono>

#include "app/update/requests.hpp"
#include "app/widget_ids.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "ym_api/loads.hpp"

namespace app {
namespace {

namespace search = msg::search;
using ym_api::YmClient;

constexpr std::chrono::milliseconds typing_pause(250);
constexpr std::size_t top_track_count = 5;

// Each change of the text starts its own sleep and none is cancelled. Typing "a" and then "ab"
// within 250 ms gives two `Settled` messages, and the first is ignored because its text is no
// longer the input.
Task search_debounce(const std::string& typed) {
  return answer_with<search::Settled>(base::sleep_for(typing_pause), typed);
}

// The query, tab and page travel with the answer so that the `Loaded` arm can tell whether it
// still fits. `ask` calls `request` before it returns, so capturing by reference is enough.
Task request_page(const App& app, std::uint32_t page) {
  const auto& state = app.search;
  const auto request = [&](const YmClient& client) {
    return ym_api::search_request(client, state.query, state.tab, page);
  };
  return ask<search::Loaded>(app, request, state.query, state.tab, page);
}

Task start_search(App& app) {
  // Checked before the state is touched: without a request, nothing would ever end the `Loading`
  // set below.
  if (!signed_in(app)) return {};
  app.search.results = Loading{};
  // A further page of the previous search may still be on its way, and with this flag down
  // `take_further_page` ignores it.
  app.search.loading_more = false;
  return request_page(app, 0);
}

template <class T>
std::vector<T> joined(std::vector<T> items, const std::vector<T>& more) {
  items.insert(items.end(), more.begin(), more.end());
  return items;
}

// Only the lists grow; whatever else `results` holds stays as the first page gave it.
void append_page(ym_api::SearchResults& results, const ym_api::SearchResults& page) {
  results.tracks = joined(results.tracks.items(), page.tracks.items());
  results.albums = joined(std::move(results.albums), page.albums);
  results.artists = joined(std::move(results.artists), page.artists);
  results.playlists = joined(std::move(results.playlists), page.playlists);
  results.podcasts = joined(std::move(results.podcasts), page.podcasts);
}

// The first page replaces the whole result, and a failure is stored as well, in place of the
// earlier results.
void take_first_page(SearchState& state, const search::Loaded& loaded) {
  if (!loaded.result) base::log("search: {}", display_text(loaded.result.error()));
  state.results = loaded.result;
  state.page = 0;
  state.loading_more = false;
}

// After a quick change of tabs and back, a page can come that nobody is waiting for any more.
void take_further_page(SearchState& state, const search::Loaded& loaded) {
  auto* results = state.results.value();
  // Pages are joined strictly in order: while page 1 is the last one held, only page 2 is taken,
  // and only if `More` asked for it. A failed page leaves `state.page` alone, so the next `More`
  // asks for the same one again.
  if (!results || !state.loading_more || loaded.page != state.page + 1) return;
  state.loading_more = false;
  if (loaded.result) {
    append_page(*results, *loaded.result);
    state.page = loaded.page;
  } else {
    base::log("search more: {}", display_text(loaded.result.error()));
  }
}

Task search_update(App& app, const search::Changed& changed) {
  auto& state = app.search;
  state.input = changed.text;
  // Blank text closes the list and clears it at once, with no request. The input itself keeps its
  // spaces, since `Settled` is compared with it untrimmed.
  state.suggestions_open = !base::trim(changed.text).empty();
  if (state.suggestions_open) return search_debounce(changed.text);
  state.suggestions.clear();
  return {};
}

Task search_update(App& app, const search::Settled& settled) {
  if (settled.text != app.search.input) return {};
  const auto suggest = [&](const YmClient& client) {
    return ym_api::search_suggest(client, settled.text);
  };
  return ask<search::Suggestions>(app, suggest, settled.text);
}

// The input may have changed during the request, so the text is compared once more. A failure
// leaves the earlier suggestions in place.
Task search_update(App& app, const search::Suggestions& answer) {
  if (!answer.result) {
    base::log("suggest: {}", display_text(answer.result.error()));
  } else if (answer.text == app.search.input) {
    app.search.suggestions = *answer.result;
  }
  return {};
}

Task search_update(App& app, const search::Submit&) {
  auto& state = app.search;
  state.suggestions_open = false;
  const auto query = base::trim(state.input);
  Task request;
  // Submitting the same query again only navigates to the results, unless they need loading. The
  // query is stored before `start_search`, because `request_page` reads it from the state.
  if (!query.empty() && (query != state.query || state.results.needs_loading())) {
    state.query = query;
    request = start_search(app);
  }
  navigate(app.navigation, route::Search{});
  return Task::batch({std::move(request), load_route(app)});
}

Task search_update(App& app, const search::Pick& pick) {
  app.search.input = pick.text;
  return search_update(app, search::Submit{});
}

Task search_update(App& app, const search::CloseSuggestions&) {
  app.search.suggestions_open = false;
  return {};
}

Task search_update(App& app, const search::Tab& tab) {
  // The new tab is stored even when there is no query yet, and must be in place before
  // `start_search` builds its request from it.
  const bool changed = std::exchange(app.search.tab, tab.kind) != tab.kind;
  return changed && !app.search.query.empty() ? start_search(app) : Task{};
}

Task search_update(App& app, const search::More&) {
  auto& state = app.search;
  if (!state.results.value() || state.loading_more) return {};
  state.loading_more = true;
  return request_page(app, state.page + 1);
}

Task search_update(App& app, const search::Loaded& loaded) {
  auto& state = app.search;
  if (loaded.query != state.query || loaded.kind != state.tab) return {};
  if (loaded.page == 0) {
    take_first_page(state, loaded);
  } else {
    take_further_page(state, loaded);
  }
  // Taken from the joined results after either kind of page; while `results` holds an error there
  // is no value to take from.
  if (const auto* results = state.results.value()) {
    state.top_tracks = first_items(results->tracks, top_track_count);
  }
  return {};
}

}  // namespace

Task focus_search_task() {
  return Task::batch({Task::focus(search_input_id), Task::select_all(search_input_id)});
}

Task handle(App& app, const msg::Search& search) {
  return std::visit([&](const auto& held) { return search_update(app, held); }, search.message);
}

}  // namespace app
