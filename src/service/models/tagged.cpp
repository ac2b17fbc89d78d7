// The decoders of the values whose record is named by a `type` beside them.

#include <span>

#include "service/models/block_entity.hpp"
#include "service/models/read.hpp"
#include "service/models/search.hpp"

namespace service {
namespace {

// A row of a decoding table: the type as sent, and a plain function pointer, so that the tables
// can be constexpr.
template <class Choice>
struct Tag {
  std::string_view type;
  std::optional<Choice> (*read)(const base::Json& value);
};

// The tables write only Record; Choice is deduced from the type of the pointer being filled. The
// read error is dropped here, since a failed read ends as Other.
template <class Record, class Choice>
std::optional<Choice> read_as(const base::Json& value) {
  auto record = from_value<Record>(value);
  if (!record) return std::nullopt;
  return std::move(*record);
}

template <class Choice>
std::optional<Choice> decode_tagged(std::span<const Tag<Choice>> tags,
                                    const std::optional<std::string>& type, const RawJson& value) {
  // No value gives nothing at all, unlike a value that could not be decoded, which gives Other.
  if (!value) return std::nullopt;
  for (const auto& tag : tags) {
    // An absent type equals no tag, so it falls through to Other.
    if (type != tag.type) continue;
    // A failed read does not end the search; with no later match the raw value is kept.
    if (auto record = tag.read(*value)) return record;
  }
  return Other{value};
}

// A podcast becomes an Album, so only the `type` in Best still tells the two apart.
constexpr Tag<BestResult> best_result_tags[] = {
    {"track", read_as<Track>},   {"artist", read_as<Artist>},     {"album", read_as<Album>},
    {"podcast", read_as<Album>}, {"playlist", read_as<Playlist>}, {"video", read_as<Video>},
    {"user", read_as<User>},     {"clip", read_as<Clip>},
};

constexpr Tag<BlockEntityData> block_entity_tags[] = {
    {"personal-playlist", read_as<PersonalPlaylist>},
    {"promotion", read_as<Promotion>},
    {"album", read_as<Album>},
    {"playlist", read_as<Playlist>},
    {"chart-item", read_as<ChartItem>},
    {"play-context", read_as<PlayContext>},
    {"mix-link", read_as<MixLink>},
};

}  // namespace

std::optional<BestResult> decode_best_result(const Best& best) {
  // Choice is spelled out because it cannot be deduced from an array passed as a span.
  return decode_tagged<BestResult>(best_result_tags, best.type, best.result);
}

std::optional<BlockEntityData> decode_block_entity(const BlockEntity& entity) {
  return decode_tagged<BlockEntityData>(block_entity_tags, entity.type, entity.data);
}

}  // namespace service
