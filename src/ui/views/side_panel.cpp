/*
 * Builds the optional panel beside the page: a header with the tabs and a close button, over the
 * body of the open tab. The tab held in the app state decides everything, and the buttons only
 * send messages to change it. Each body first checks that the queue has a current entry and falls
 * back to a hint, because both the queue list and the lyrics are about that entry. The tab titles,
 * icons and toggle are shared with other views.
 */
#include "ui/views/side_panel.hpp"

#include "app/widget_ids.hpp"
#include "ui/views/lyrics.hpp"
#include "ui/views/queue_list.hpp"
#include "ui/vocabulary.hpp"
#include "ui/widgets/divider.hpp"

namespace ui {
namespace {

using app::PanelTab;

Element panel_tab_button(const AppPalette& palette, PanelTab tab, PanelTab current) {
  return tab_button(palette, panel_tab_title(tab), "", tab == current, msg::ToggleDrawer{tab})
      .padding({6, 10, 0, 10});
}

Element panel_header(const AppPalette& palette, PanelTab current) {
  // The tabs send the same toggle message as the icons outside the panel; the close button has a
  // message of its own that names no tab.
  const Element tabs = row({panel_tab_button(palette, PanelTab::Queue, current),
                            panel_tab_button(palette, PanelTab::Lyrics, current)})
                           .spacing(4);
  return row({tabs, space().width(fill), icon_button(palette, UiIcon::X, msg::CloseDrawer{})})
      .align(Align::Center)
      .padding({14, 14, 8, 18});
}

Element panel_hint(const AppPalette& palette, std::string_view hint) {
  return paragraph(hint, 13, palette.text_muted).padding({4, 20});
}

Element queue_body(const app::App& app) {
  // The queue list needs a current entry, so this check must come before it.
  if (player::current_entry(app.queue)) return queue_list_view(app);
  return panel_hint(
      theme_palette(app.theme),
      tr("Nothing queued yet. Tracks you play, and the ones lined up after them, show up here."));
}

Element lyrics_failure(const AppPalette& palette) {
  const Element retry =
      accent_pill_button(palette, tr("Try again"), msg::RetryLyrics{}).padding({9, 16});
  return column({panel_hint(palette,
                            tr("Couldn't load the lyrics. Check your connection and try again.")),
                 container(retry).padding({0, 20})})
      .spacing(12);
}

Element lyrics_body(const app::App& app) {
  const AppPalette& palette = theme_palette(app.theme);
  const auto* track = player::current_entry(app.queue);
  if (!track) return panel_hint(palette, tr("Play a track to see its lyrics."));
  const app::LyricsEntry& entry = app::current_lyrics(app);
  // The order of the checks matters. An error comes first, so that a failed load is not shown as
  // one still running. A missing outer value means that nothing has arrived yet, while an empty
  // inner one means the answer came and the track has no lyrics.
  if (entry.error()) return lyrics_failure(palette);
  if (!entry.value()) return panel_hint(palette, tr("Loading lyrics…"));
  const auto& lyrics = *entry.value();
  if (!lyrics) return panel_hint(palette, tr("No lyrics for this track."));
  // The widget id is the same for all tracks, so the track id is given as well to tell the lyrics
  // of one track from those of the next.
  return scrollable(lyrics_view(palette, *lyrics, player::shown_position(app.queue)))
      .id(app::lyrics_scrollable_id)
      .showing(track->id)
      .style(thin_scrollbar_style(palette));
}

}  // namespace

Element now_playing_panel(const app::App& app) {
  if (!app.panel) return {};
  const AppPalette& palette = theme_palette(app.theme);
  // An open panel that is not on the queue shows lyrics, and the title and icon functions split
  // the tabs the same way. A third tab would need a case in all three.
  const Element body = app.panel == PanelTab::Queue ? queue_body(app) : lyrics_body(app);
  const Element panel = container(column({panel_header(palette, *app.panel), body}).width(fill))
                            .style(surface_panel_style(palette))
                            .width(320)
                            .height(fill);
  return row({vertical_divider(palette), panel});
}

std::string_view panel_tab_title(PanelTab tab) {
  return tab == PanelTab::Queue ? tr("Queue") : tr("Lyrics");
}

UiIcon panel_tab_icon(PanelTab tab) {
  return tab == PanelTab::Queue ? UiIcon::ListMusic : UiIcon::MicVocal;
}

Element panel_toggle(const app::App& app, PanelTab tab) {
  // With the panel closed the optional is empty and equals no tab, so neither toggle is lit.
  return toggle_icon_button(theme_palette(app.theme), panel_tab_icon(tab), app.panel == tab,
                            msg::ToggleDrawer{tab});
}

}  // namespace ui
