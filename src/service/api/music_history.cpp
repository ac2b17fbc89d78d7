#include "service/api/music_history.hpp"

#include <set>

#include "service/api/ids.hpp"
#include "service/models/music_history.hpp"
#include "service/verbs.hpp"

namespace service {
namespace {

TrackRef played_track(const MusicHistoryItem& item) {
  if (!item.data || !item.data->item_id) return {};
  return {item.data->item_id->track_id.value_or(""), item.data->item_id->album_id.value_or("")};
}

std::vector<std::string> first_track_keys(const MusicHistory& history, std::size_t count) {
  std::vector<std::string> keys;
  std::set<std::string> met;
  for (const auto& tab : history.history_tabs) {
    for (const auto& group : tab.items) {
      for (const auto& item : group.tracks) {
        if (keys.size() == count) return keys;
        const auto track = played_track(item);
        if (track.id.empty() || !met.emplace(without_album(track.id)).second) continue;
        keys.push_back(track_key(track));
      }
    }
  }
  return keys;
}

}  // namespace

Reply<std::vector<std::string>> recent_track_keys(SharedClient client, std::size_t count) {
  const auto history =
      AWAIT(get_json<MusicHistory>(client, "/music-history", {{"fullModelsCount", 0}}));
  if (!history) co_return base::fail(history.error());
  co_return first_track_keys(*history, count);
}

}  // namespace service
