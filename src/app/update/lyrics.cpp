// Loading the lyrics of the current track, and keeping the line being sung in view.

#include "ym_api/lyrics.hpp"

#include "app/update/requests.hpp"
#include "app/widget_ids.hpp"

namespace app {

// Loads lyrics once per track, under its id, and only while Now Playing or the lyrics panel is
// open. A failed load keeps its entry too, so it is `RetryLyrics` that erases the entry and asks
// again.
Task request_lyrics(App& app) {
  const auto* track = current_entry(app.queue);
  const bool visible = app.now_playing || app.panel == PanelTab::Lyrics;
  if (!signed_in(app) || !track || !visible || app.lyrics.contains(track->id)) return {};
  const auto lyrics = [&](const ym_api::YmClient& client) {
    return ym_api::load_lyrics(client, *track);
  };
  return load<msg::LyricsLoaded>(app, app.lyrics[track->id], lyrics, track->id);
}

Task follow_lyrics(App& app) {
  if (app.panel != PanelTab::Lyrics) return {};
  const auto* loaded = current_lyrics(app).value();
  // The load may have succeeded and found that the track has no lyrics.
  if (!loaded || !*loaded) return {};
  const auto& lyrics = **loaded;
  const auto line = current_lyric_line(lyrics, app.queue.position);
  // Scrolls only when the line changes, so position reports within one line don't pull back a
  // reader who has scrolled away.
  const bool moved = std::exchange(app.lyrics_line, line) != line;
  if (!line || !moved) return {};
  return Task::snap_to(lyrics_scrollable_id, static_cast<float>(*line) / lyrics.lines.size());
}

Task handle(App& app, const msg::LyricsLoaded& loaded) {
  return file_answer(app, "lyrics", app.lyrics[loaded.track_id], loaded.result);
}

Task handle(App& app, const msg::RetryLyrics&) {
  if (const auto* track = current_entry(app.queue)) app.lyrics.erase(track->id);
  return request_lyrics(app);
}

}  // namespace app
