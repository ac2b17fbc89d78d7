/*
 * Builds the collection page: tabs with counts, then the list of the tab chosen in
 * page.app.collection. The five lists have a state each and come in three shapes, so item_count
 * and items_view are overloaded by shape. The generic lambdas in collection_tabs_view and
 * current_tab reach the right overload through the type of the state they are given.
 */
#include "ui/views/collection.hpp"

#include <cstddef>
#include <string>

#include "ui/vocabulary.hpp"
#include "ui/widgets/cards.hpp"
#include "ui/widgets/track_list.hpp"

namespace ui {
namespace {

using app::LibraryTab;

std::size_t item_count(const app::LikedTracks& liked) {
  return liked.tracks.size();
}

// Own and liked playlists count together: 3 and 5 show as 8, and the tab is empty only if both
// are.
std::size_t item_count(const ym_api::LibraryPlaylists& playlists) {
  return playlists.own.size() + playlists.liked.size();
}

template <class Item>
std::size_t item_count(const base::SharedList<Item>& items) {
  return items.size();
}

Element items_view(const PageContext& page, const app::LikedTracks& liked) {
  const std::string summary = tracks_summary(liked.tracks.size(), liked.duration);
  return column({play_shuffle_buttons(page, summary, liked.tracks),
                 track_list_view(page, liked.tracks)})
      .spacing(22);
}

Element items_view(const PageContext& page, const ym_api::LibraryPlaylists& playlists) {
  return column({card_section(page, tr("Your playlists"), playlists.own),
                 card_section(page, tr("Liked playlists"), playlists.liked)})
      .spacing(28);
}

template <class Item>
Element items_view(const PageContext& page, const base::SharedList<Item>& items) {
  return card_grid(page, items.items());
}

Element collection_tabs_view(const PageContext& page) {
  const app::Collection& collection = page.app.collection;
  const auto tab = [&](LibraryTab which, std::string_view title, const auto& state) {
    // Until the list has a value the tab gets no count. A loaded but empty list shows "0", so the
    // two can be told apart.
    const std::string count = state.value() ? std::to_string(item_count(*state.value())) : "";
    return tab_button(page.palette, title, count, which == collection.tab,
                      msg::CollectionTab{which});
  };
  return wrapping_row({tab(LibraryTab::Tracks, tr("Liked tracks"), collection.liked),
                       tab(LibraryTab::Albums, tr("Albums"), collection.albums),
                       tab(LibraryTab::Artists, tr("Artists"), collection.artists),
                       tab(LibraryTab::Playlists, tr("Playlists"), collection.playlists),
                       tab(LibraryTab::Clips, tr("Clips"), collection.clips)},
                      4, 4);
}

Element current_tab(const PageContext& page) {
  const app::Collection& collection = page.app.collection;
  const auto list = [&](const auto& state, const Awaited& awaited, std::string_view when_empty) {
    // The inner lambda works on loaded items, so the note about an empty list can't appear while
    // the list is still on its way or has failed.
    return when_loaded(page, state, awaited, [&](const auto& items) {
      return item_count(items) == 0 ? note_text_view(page.palette, when_empty)
                                    : items_view(page, items);
    });
  };
  // Reloads the open tab's own list. The liked tracks don't use it: their retry is LoadLiked.
  const msg::LoadLibrary retry{collection.tab};
  switch (collection.tab) {
    case LibraryTab::Albums:
      return list(collection.albums, {.what = tr("your albums"), .retry = retry},
                  tr("No liked albums yet. Like an album and it lands here."));
    case LibraryTab::Artists:
      return list(collection.artists, {.what = tr("your artists"), .retry = retry},
                  tr("No liked artists yet. Like an artist and they land here."));
    case LibraryTab::Playlists:
      return list(collection.playlists, {.what = tr("your playlists"), .retry = retry},
                  tr("No playlists yet. Playlists you make or like show up here."));
    case LibraryTab::Clips:
      return list(collection.clips, {.what = tr("your clips"), .retry = retry},
                  tr("No liked clips yet. Like a clip on an artist's page and it lands here."));
    // Leaves the switch for the return below, which gives the liked tracks a loading text of their
    // own; the other tabs leave that member at its default.
    case LibraryTab::Tracks: break;
  }
  return list(collection.liked,
              {tr("your liked tracks"), tr("Loading your liked tracks…"), msg::LoadLiked{}},
              tr("No liked tracks yet. Tap the heart on any track and it lands here."));
}

}  // namespace

Element collection_view(const PageContext& page) {
  return titled_page(page, tr("Collection"), {collection_tabs_view(page), current_tab(page)});
}

}  // namespace ui
