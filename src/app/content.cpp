/*
 * Turns the service's answers into the shapes that pages read, and answers small questions about
 * them. The costly work, such as id sets, totals and flattened genres, is done once when content
 * arrives or changes, so that drawing can look it up. Lists are replaced rather than edited in
 * place: a like or a move copies the items, changes the copy and makes a new list. The functions
 * keep no state of their own.
 */
#include "app/content.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/match.hpp"

namespace app {
namespace {

using ym_api::TrackList;
using ym_api::TrackSummary;

constexpr std::size_t chart_preview_length = 10;

// Collects the ids of all sub-genres first, because a genre may come before the one that contains
// it. The set holds views into `genres`, which must not change meanwhile.
std::vector<std::size_t> top_level_indices(const std::vector<ym_api::GenreSummary>& genres) {
  std::unordered_set<std::string_view> nested;
  for (const auto& genre : genres) {
    for (const auto& sub_genre : genre.sub_genres) nested.insert(sub_genre.id);
  }
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < genres.size(); ++i) {
    if (!nested.contains(genres[i].id)) indices.push_back(i);
  }
  return indices;
}

}  // namespace

LikedTracks prepare_liked(TrackList tracks) {
  LikedTracks liked{.tracks = tracks, .duration = total_duration(tracks)};
  liked.ids.reserve(tracks.size());
  for (const auto& track : tracks) liked.ids.insert(track.id);
  return liked;
}

HomePage prepare_home(ym_api::Home feed) {
  // The preview is taken before `feed` is moved from.
  ym_api::ChartList preview{first_items(feed.chart.tracks, chart_preview_length),
                            first_items(feed.chart.shifts, chart_preview_length)};
  return {std::move(feed), std::move(preview)};
}

Genres flatten_genres(const std::vector<ym_api::GenreSummary>& genres) {
  Genres flat{.all = genres};
  // Views into `genres`, not into `flat.all`, whose strings may move as it grows. Given rock with
  // the sub-genres punk and metal, then metal itself, `all` becomes rock, metal, punk, and
  // `top_level` is just index 0. Sub-genres of sub-genres are not followed.
  std::unordered_set<std::string_view> seen;
  for (const auto& genre : genres) seen.insert(genre.id);
  for (const auto& genre : genres) {
    for (const auto& sub_genre : genre.sub_genres) {
      if (seen.insert(sub_genre.id).second) flat.all.push_back(sub_genre);
    }
  }
  flat.top_level = top_level_indices(flat.all);
  return flat;
}

void apply_track_like(LikedTracksState& state, const TrackSummary& track, bool like) {
  auto* liked = state.value();
  // A track that is already in the wanted state changes nothing, so a repeated like neither
  // duplicates it nor moves it to the front.
  if (!liked || liked->ids.contains(track.id) == like) return;
  std::vector<TrackSummary> tracks;
  tracks.reserve(liked->tracks.size() + 1);
  if (like) tracks.push_back(track);
  for (const auto& other : liked->tracks) {
    if (other.id != track.id) tracks.push_back(other);
  }
  *liked = prepare_liked(std::move(tracks));
}

// `to` counts places after the removal. Moving from 0 to 2 in a, b, c, d first leaves b, c, d and
// then gives b, c, a, d.
TrackList reorder_tracks(const TrackList& tracks, std::size_t from, std::size_t to) {
  if (from >= tracks.size()) return tracks;
  auto reordered = tracks.items();
  reordered.erase(reordered.begin() + from);
  reordered.insert(reordered.begin() + std::min(to, reordered.size()), tracks[from]);
  return reordered;
}

ym_api::Duration total_duration(const TrackList& tracks) {
  ym_api::Duration total{};
  for (const auto& track : tracks) total += track.duration;
  return total;
}

const TrackList& page_tracks(const ym_api::DetailPage& page) {
  return base::match(
      page, [](const ym_api::page::Artist& artist) -> const TrackList& { return artist.popular; },
      [](const auto& list) -> const TrackList& { return list.tracks; });
}

std::optional<ym_api::WaveSettings> shown_wave_settings(const WavePage& page) {
  if (page.saving) return page.saving;
  if (const auto* loaded = page.settings.value()) return *loaded;
  return std::nullopt;
}

std::optional<std::size_t> current_lyric_line(const ym_api::Lyrics& lyrics,
                                              ym_api::Duration position) {
  if (!lyrics.synced) return std::nullopt;
  // Tests `i` before lowering it, so the unsigned index does not wrap inside the loop. With lines
  // at 0, 5 and 9 s, position 6 s gives index 1; a position before the first line gives none.
  for (auto i = lyrics.lines.size(); i-- > 0;) {
    const auto& start = lyrics.lines[i].at;
    if (start && *start <= position) return i;
  }
  return std::nullopt;
}

}  // namespace app
