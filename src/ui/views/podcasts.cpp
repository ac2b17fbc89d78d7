/*
 * Shows the user's own podcasts and audiobooks above the featured ones. The first section is
 * filtered from the liked albums already in the collection, and disappears when they are not
 * loaded or none is spoken; the second has its own loading state and load message.
 */
#include "ui/views/podcasts.hpp"

#include <cstddef>
#include <vector>

#include "ui/vocabulary.hpp"
#include "ui/widgets/cards.hpp"

namespace ui {
namespace {

using ym_api::AlbumKind;

Element liked_section(const PageContext& page) {
  const app::AlbumList* albums = page.app.collection.albums.value();
  if (!albums) return {};
  std::vector<const ym_api::AlbumSummary*> spoken;
  for (const auto& album : *albums) {
    if (album.kind == AlbumKind::Podcast || album.kind == AlbumKind::Audiobook) {
      spoken.push_back(&album);
    }
  }
  if (spoken.empty()) return {};
  // The pointers lead into the album list in the app state, so the callback holds good only while
  // that list stays unchanged. The vector itself is captured by value because it is local.
  const auto card = [page, spoken](std::size_t index) { return card_view(page, *spoken[index]); };
  return section(page, tr("Yours"), card_grid(page, spoken.size(), card));
}

Element featured_section(const PageContext& page) {
  const Awaited awaited{tr("podcasts"), tr("Loading podcasts…"), msg::LoadPodcasts{}};
  return when_loaded(page, page.app.browse.podcasts, awaited, [&](const app::AlbumList& podcasts) {
    return section(page, tr("Featured"), card_grid(page, podcasts.items()));
  });
}

}  // namespace

Element podcasts_view(const PageContext& page) {
  return titled_page(page, tr("Podcasts and books"), {liked_section(page), featured_section(page)})
      .spacing(34);
}

}  // namespace ui
