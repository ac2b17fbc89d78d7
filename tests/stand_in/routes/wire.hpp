// The catalogue's records in the shapes that the service sends.
#pragma once

#include "stand_in/routes/call.hpp"

namespace stand_in {

// Each of these is null for what the catalogue lacks, or the caller may not see.
Json artist_json(const Call& call, Id id);
Json album_json(const Call& call, Id id);
Json track_json(const Call& call, Id id);
Json clip_json(const Call& call, Id id);
// Without its entries.
Json playlist_json(const Call& call, PlaylistKey key);

// The array of what `convert` makes of each item, less the nulls.
template <class Item, class Convert>
Json list_json(const Call& call, const std::vector<Item>& items, Convert convert) {
  Json list = Json::array();
  for (const Item& item : items) {
    if (Json json = convert(call, item); !json.is_null()) list.push_back(std::move(json));
  }
  return list;
}

// An entry of a list of tracks: as bare ids, or with the track's record.
Json entry_json(const Call& call, Id track);
Json full_entry_json(const Call& call, Id track);

// The page of `clips` that the query asks for, each as `convert` gives it, and the pager.
Json clip_page_json(const Call& call, const std::vector<Id>& clips,
                    Json (*convert)(const Call&, Id));

// A template with "%%" where the size goes.
std::string cover_uri(const Call& call, std::string_view kind, std::string_view name);

}  // namespace stand_in
