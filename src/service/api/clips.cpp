#include "service/api/clips.hpp"

#include <fmt/core.h>

#include "service/api/own.hpp"
#include "service/api/pick.hpp"

namespace service {
namespace {

using base::Json;
using base::member;

constexpr int artist_page_size = 12;
constexpr int liked_page_size = 100;

// Ends the paging even when the pager never does.
constexpr int max_liked_pages = 100;

const Json& either(const Json& first, const Json& second) {
  return first.is_null() ? second : first;
}

std::vector<Artist> read_artists(const Json& list) {
  std::vector<Artist> artists;
  if (!list.is_array()) return artists;
  for (const auto& artist : list) {
    artists.push_back({.id = pick_number(artist, "id"), .name = pick_text(artist, "name")});
  }
  return artists;
}

Clip read_clip(const Json& entry) {
  const auto& wrapper = member(entry, "data");
  const auto& clip = either(member(wrapper, "clip"), entry);
  return {
      .clip_id = pick_number(clip, clip.contains("id") ? "id" : "clipId"),
      .title = pick_text(clip, "title"),
      .thumbnail = pick_text(clip, "thumbnail"),
      .duration = pick_number(clip, "duration"),
      .artists = read_artists(either(member(wrapper, "artists"), member(clip, "artists"))),
      .cover = Cover{.uri = pick_text(member(clip, "cover"), "uri")},
  };
}

// Returns whether the answer held any.
bool append_clips(const Json& answer, std::vector<Clip>& clips) {
  const auto& entries = either(member(answer, "clips"), member(answer, "items"));
  if (!entries.is_array()) return false;
  for (const auto& entry : entries) clips.push_back(read_clip(entry));
  return !entries.empty();
}

Params page_query(int page, int size) {
  return {{"page", page}, {"pageSize", size}};
}

}  // namespace

Reply<std::vector<Clip>> artist_clips(SharedClient client, std::uint64_t artist_id) {
  const auto path = fmt::format("/artists/{}/blocks/artist-clips", artist_id);
  const auto answer = AWAIT(get_json_query(client, path, page_query(0, artist_page_size)));
  if (!answer) co_return base::fail(answer.error());
  std::vector<Clip> clips;
  append_clips(*answer, clips);
  co_return clips;
}

Reply<std::vector<Clip>> liked_clips(SharedClient client) {
  std::vector<Clip> clips;
  for (int page = 0; page < max_liked_pages; ++page) {
    const auto answer = AWAIT(get_own(client, "/likes/clips", page_query(page, liked_page_size)));
    if (!answer) co_return base::fail(answer.error());
    const auto total = pick_number(member(*answer, "pager"), "total").value_or(0);
    if (!append_clips(*answer, clips) || std::ssize(clips) >= total) break;
  }
  co_return clips;
}

Reply<void> set_clip_liked(SharedClient client, std::uint64_t id, bool liked) {
  const auto path = liked ? fmt::format("/likes/clips/add?clip-id={}", id)
                          : fmt::format("/likes/clips/{}/remove", id);
  const auto answer = AWAIT(post_own(client, path));
  // The status alone acknowledges: the body need not be JSON.
  if (answer || answer.error().kind == ApiError::InvalidResponse) co_return Result<void>();
  co_return base::fail(answer.error());
}

}  // namespace service
