// Parses any bytes and decodes them leniently as the service's answers.

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "service/models/account.hpp"
#include "service/models/artist_page.hpp"
#include "service/models/block_entity.hpp"
#include "service/models/decode.hpp"
#include "service/models/like.hpp"
#include "service/models/music_history.hpp"
#include "service/models/search.hpp"
#include "service/models/station.hpp"
#include "service/models/track_files.hpp"

namespace {

using namespace service;
using base::Json;
using std::vector;

void require(bool condition) {
  if (!condition) std::abort();
}

// Does nothing for most records. The overloads below are better matches for Search and Landing,
// which hold entries that need a second decoding step.
void decode_tagged(const auto&) {}

void decode_tagged(const Search& search) {
  // The result is dropped: this step has to survive any input, but may fail.
  if (search.best) decode_best_result(*search.best);
}

void decode_tagged(const Landing& landing) {
  for (const auto& block : landing.blocks) {
    for (const auto& entity : block.entities) decode_block_entity(entity);
  }
}

// Decodes one answer as `Root` in two ways and compares them. Failing is allowed, but only as an
// invalid response.
template <class Root>
void decode(const Json& answer) {
  // Works on a copy, because `answer` is decoded again below and by the roots that follow.
  const auto decoded = lenient_decode<Root>(Json(answer));
  if (!decoded) return require(decoded.error().kind == ApiError::InvalidResponse);
  // Leniency must show: there are no repairs exactly when the strict decoder accepts the same
  // answer.
  require(decoded->repairs.empty() == from_value<Root>(answer).has_value());
  decode_tagged(decoded->record);
}

template <class... Roots>
void decode_as(const Json& answer) {
  (decode<Roots>(answer), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto answer = base::parse_json({reinterpret_cast<const char*>(data), size});
  if (!answer) return 0;
  // Writing the value out and parsing it again must give an equal value.
  require(base::parse_json(base::compact_json(*answer)).value() == *answer);

  // Any JSON is tried as every root, so most attempts meet a shape that does not fit.
  decode_as<vector<Album>, vector<Artist>, vector<DownloadInfo>, vector<Genre>, vector<Like>,
            vector<Playlist>, vector<StationResult>, vector<Track>, Album, BriefInfo, ChartInfo,
            Dashboard, Landing, LandingList, LosslessDownloadInfo, MusicHistory, Playlist, Search,
            SimilarTracks, Status, Suggestions, TrackLyrics, TracksList>(*answer);
  return 0;
}
