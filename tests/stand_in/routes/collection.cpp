// The user's own: account, history, likes and dislikes.
#include "stand_in/routes/wire.hpp"

namespace stand_in {
namespace {

Json status(const Call& call) {
  const auto account = call.account();
  Json json = {{"account",
                {{"uid", account->uid},
                 {"login", account->login},
                 {"displayName", account->name},
                 {"fullName", account->name},
                 {"serviceAvailable", true}}},
               {"plus", {{"hasPlus", account->has_plus}}}};
  // Without a Plus subscription the "subscription" key is absent altogether, not empty.
  if (account->has_plus) {
    json["subscription"]["autoRenewable"].push_back(
        {{"expires", "2031-03-14T00:00:00+00:00"}, {"finished", false}});
  }
  return json;
}

// Both ids are sent as strings here, although other answers send ids as numbers.
Json history_item(const Call&, Id track) {
  const Json id = {{"trackId", std::to_string(track)},
                   {"albumId", std::to_string(album_of(track))}};
  return {{"type", "track"}, {"data", {{"itemId", id}}}};
}

Json history(const Call& call) {
  // The whole history goes into one group under one fixed date, in the order in which the account
  // keeps it. The lock lasts to the end of this statement, so history_item runs while it is held.
  const Json group = {{"tracks", list_json(call, call.account()->history, history_item)}};
  const Json tab = {{"date", "2026-05-17"}, {"items", Json::array({group})}};
  return {{"historyTabs", Json::array({tab})}};
}

// A copy, so that no lock is held while it is turned into an answer.
template <class T>
std::vector<T> own_list(const Call& call, std::vector<T> Account::*list) {
  return (*call.own_account()).*list;
}

// The list is a template argument, not a parameter, so that library<liked> is a plain function
// that fits the route table.
template <std::vector<Id> Account::*list>
Json library(const Call& call) {
  Json tracks = list_json(call, own_list(call, list), entry_json);
  return {{"library", {{"uid", call.id(0)}, {"revision", 1}, {"tracks", std::move(tracks)}}}};
}

Json liked_albums(const Call& call) {
  const bool rich = value_of(call.request.query, "rich") == "true";
  // With rich=true, album 9 comes with its data while album 8, a multiple of 4, comes as an id
  // alone. Any other value of rich gives ids alone.
  return list_json(call, own_list(call, &Account::liked_albums), [rich](const Call& call, Id id) {
    Json like = {{"id", id}};
    // Even a rich answer has some likes without their album.
    if (rich && id % 4 != 0) like["album"] = album_json(call, id);
    return like;
  });
}

Json liked_artists(const Call& call) {
  return list_json(call, own_list(call, &Account::liked_artists), artist_json);
}

Json liked_playlists(const Call& call) {
  const auto keys = own_list(call, &Account::liked_playlists);
  return list_json(call, keys, [](const Call& call, PlaylistKey key) {
    return Json{{"playlist", playlist_json(call, key)}};
  });
}

Json liked_clips(const Call& call) {
  // The page has the usual shape of clip_page_json, but this route's answer names its items
  // "clips".
  Json page = clip_page_json(call, own_list(call, &Account::liked_clips), clip_json);
  return {{"clips", page["items"]}, {"pager", page["pager"]}};
}

// Erasing first keeps the list free of duplicates and moves an item that is added again to the
// front: adding 9 to 5, 7, 9 gives 9, 5, 7. Removing an item that is not there changes nothing.
template <class T>
void set_member(std::vector<T>& list, T item, bool member) {
  std::erase(list, item);
  if (member) list.insert(list.begin(), item);
}

// The last segment of an edit's path.
bool is_adding(const Call& call) {
  // The edit's name is the last capture, after the user's id. Callers check it before they lock
  // the account or touch a list.
  const std::string& action = call.captures.back();
  if (action != "add-multiple" && action != "remove") refuse(404, "not-found", "no such edit");
  return action != "remove";
}

// No track is both liked and disliked.
template <std::vector<Id> Account::*list, std::vector<Id> Account::*opposite>
Json edit_tracks(const Call& call) {
  const bool adding = is_adding(call);
  // The lock is held for the whole loop, so no other request can see a track in both lists between
  // the two changes below.
  const auto account = call.own_account();
  // The ids are applied one by one, each to the front, so adding 1 and then 2 leaves 2 ahead of 1.
  for (const std::string& key : call.form_list("track-ids")) {
    set_member((*account).*list, to_id(key), adding);
    // Only adding touches the opposite list: taking back a like does not make a dislike, or the
    // other way round.
    if (adding) std::erase((*account).*opposite, to_id(key));
  }
  return {{"revision", 2}};
}

// The edit for lists that have no opposite. The parser settles the form of an id: a number for
// albums and artists, owner:kind for playlists.
template <class T>
Json edit_likes(const Call& call, std::string_view name, T (*parse)(std::string_view),
                std::vector<T> Account::*list) {
  const bool adding = is_adding(call);
  const auto account = call.own_account();
  for (const std::string& id : call.form_list(name))
    set_member((*account).*list, parse(id), adding);
  return "ok";
}

Json edit_albums(const Call& call) {
  return edit_likes(call, "album-ids", to_id, &Account::liked_albums);
}

Json edit_artists(const Call& call) {
  return edit_likes(call, "artist-ids", to_id, &Account::liked_artists);
}

Json edit_playlists(const Call& call) {
  return edit_likes(call, "playlist-ids", to_playlist_key, &Account::liked_playlists);
}

// The clip's id comes from the query here, but from the second capture of the path in remove_clip.
// In both, the account stays locked until set_member has returned.
Json add_clip(const Call& call) {
  set_member(call.own_account()->liked_clips, to_id(call.query("clip-id")), true);
  return Json::object();
}

Json remove_clip(const Call& call) {
  set_member(call.own_account()->liked_clips, call.id(1), false);
  return Json::object();
}

}  // namespace

Routes collection_routes() {
  // These are constexpr because they serve as template arguments. In edit_tracks the first is the
  // list to edit and the second the one to clear, so the likes and dislikes routes differ only in
  // their order.
  constexpr auto liked = &Account::liked_tracks;
  constexpr auto disliked = &Account::disliked_tracks;
  return {{"GET", "/account/status", status},
          {"GET", "/music-history", history},
          {"GET", "/users/{}/likes/tracks", library<liked>},
          {"GET", "/users/{}/dislikes/tracks", library<disliked>},
          {"GET", "/users/{}/likes/albums", liked_albums},
          {"GET", "/users/{}/likes/artists", liked_artists},
          {"GET", "/users/{}/likes/playlists", liked_playlists},
          {"GET", "/users/{}/likes/clips", liked_clips},
          {"POST", "/users/{}/likes/tracks/{}", edit_tracks<liked, disliked>},
          {"POST", "/users/{}/dislikes/tracks/{}", edit_tracks<disliked, liked>},
          {"POST", "/users/{}/likes/albums/{}", edit_albums},
          {"POST", "/users/{}/likes/artists/{}", edit_artists},
          {"POST", "/users/{}/likes/playlists/{}", edit_playlists},
          {"POST", "/users/{}/likes/clips/add", add_clip},
          {"POST", "/users/{}/likes/clips/{}/remove", remove_clip}};
}

}  // namespace stand_in
