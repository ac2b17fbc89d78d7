#include "service/api/playlists.hpp"

#include <fmt/core.h>

#include "service/api/own.hpp"

namespace service {
namespace {

using base::Json;

constexpr std::uint16_t precondition_failed = 412;

std::string playlist_path(PlaylistRef ref, std::string_view action = {}) {
  return fmt::format("/users/{}/playlists/{}{}", ref.owner, ref.kind, action);
}

std::string visibility_text(PlaylistVisibility visibility) {
  return visibility == PlaylistVisibility::Public ? "public" : "private";
}

Json step_json(const InsertTrack& step) {
  Json track{{"id", step.track.id}};
  if (!step.track.album_id.empty()) track["albumId"] = step.track.album_id;
  return {{"op", "insert"}, {"at", step.at}, {"tracks", Json::array({track})}};
}

Json step_json(const DeleteTrack& step) {
  return {{"op", "delete"}, {"from", step.at}, {"to", step.at + 1}};
}

}  // namespace

Reply<Playlist> playlist(const SharedClient& client, PlaylistRef ref) {
  return get_json<Playlist>(client, playlist_path(ref));
}

Reply<std::vector<Playlist>> own_playlists(const SharedClient& client) {
  return decoded<std::vector<Playlist>>(client, get_own(client, "/playlists/list"));
}

Reply<std::vector<Playlist>> playlists(const SharedClient& client, std::vector<std::string> ids) {
  return post_form<std::vector<Playlist>>(client, "/playlists/list",
                                          repeated_param("playlist-ids", std::move(ids)));
}

Reply<Json> create_playlist(const SharedClient& client, std::string title) {
  return post_own(
      client, "/playlists/create",
      {{"title", std::move(title)}, {"visibility", visibility_text(PlaylistVisibility::Private)}});
}

Reply<Json> rename_playlist(const SharedClient& client, PlaylistRef ref, std::string title) {
  return post_form_value(client, playlist_path(ref, "/name"), {{"value", std::move(title)}});
}

Reply<Json> set_playlist_visibility(const SharedClient& client, PlaylistRef ref,
                                    PlaylistVisibility visibility) {
  return post_form_value(client, playlist_path(ref, "/visibility"),
                         {{"value", visibility_text(visibility)}});
}

Reply<Json> delete_playlist(const SharedClient& client, PlaylistRef ref) {
  return post_form_value(client, playlist_path(ref, "/delete"));
}

Reply<Json> change_playlist(const SharedClient& client, PlaylistRef ref, std::int64_t revision,
                            const PlaylistDiff& diff) {
  auto steps = Json::array();
  for (const auto& step : diff) {
    steps.push_back(std::visit([](const auto& kind) { return step_json(kind); }, step));
  }
  return post_form_value(
      client, playlist_path(ref, "/change"),
      {{"kind", ref.kind}, {"revision", revision}, {"diff", base::compact_json(steps)}});
}

bool is_stale_revision(const ApiError& error) {
  return error.kind == ApiError::Conflict || error.status == precondition_failed;
}

}  // namespace service
