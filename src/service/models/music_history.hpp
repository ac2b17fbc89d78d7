// What the user has listened to, day by day.
#pragma once

#include "service/models/record.hpp"

namespace service {

struct MusicHistoryItemId {
  std::optional<std::string> id;
  std::optional<std::string> track_id;
  std::optional<std::string> album_id;
  std::optional<Id> uid;
  std::optional<Id> kind;
  std::vector<std::string> seeds;
};

struct MusicHistoryItemData {
  Box<MusicHistoryItemId> item_id;
  RawJson full_model;
};

struct MusicHistoryItem {
  std::optional<std::string> type;
  Box<MusicHistoryItemData> data;
};

struct MusicHistoryGroup {
  Box<MusicHistoryItem> context;
  std::vector<MusicHistoryItem> tracks;
};

struct MusicHistoryTab {
  std::optional<std::string> date;
  std::vector<MusicHistoryGroup> items;
};

struct MusicHistory {
  std::vector<MusicHistoryTab> history_tabs;
};

}  // namespace service
