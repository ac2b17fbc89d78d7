// The one place where the readers of the service's records are compiled.

#include "service/models/account.hpp"
#include "service/models/artist_page.hpp"
#include "service/models/block_entity.hpp"
#include "service/models/like.hpp"
#include "service/models/music_history.hpp"
#include "service/models/reader.hpp"
#include "service/models/search.hpp"
#include "service/models/station.hpp"
#include "service/models/track_files.hpp"

namespace service {

using base::Json;

// An alias is transparent, so these lines match the declaration of from_value and T is deduced
// from the return type alone. Each line emits the code for exactly one T, which lets a file such
// as tagged.cpp call from_value with read.hpp and without reader.hpp. A program may hold only one
// explicit instantiation definition for the same T.
template <class T>
using Read = base::Result<T, ReadError>;

// The answers that are lists.
template Read<std::vector<Album>> from_value(const Json&);
// A list at the root must be an array: null or an object is a WrongType. One element that does not
// read fails the whole list, with its index added to the mismatch.
template Read<std::vector<Artist>> from_value(const Json&);
template Read<std::vector<DownloadInfo>> from_value(const Json&);
template Read<std::vector<Genre>> from_value(const Json&);
template Read<std::vector<Like>> from_value(const Json&);
template Read<std::vector<Playlist>> from_value(const Json&);
template Read<std::vector<StationResult>> from_value(const Json&);
template Read<std::vector<Track>> from_value(const Json&);

// The answers that are one record.
template Read<Album> from_value(const Json&);
template Read<BriefInfo> from_value(const Json&);
template Read<ChartInfo> from_value(const Json&);
template Read<Dashboard> from_value(const Json&);
template Read<Landing> from_value(const Json&);
template Read<LandingList> from_value(const Json&);
template Read<LosslessDownloadInfo> from_value(const Json&);
template Read<MusicHistory> from_value(const Json&);
// Needed beside the list of playlists above, which emits from_value for the vector and not for a
// single Playlist.
template Read<Playlist> from_value(const Json&);
// Records reached only through fields, such as SearchResult<Clip>, need no line of their own:
// reading Search instantiates their readers.
template Read<Search> from_value(const Json&);
template Read<SimilarTracks> from_value(const Json&);
template Read<Status> from_value(const Json&);
template Read<Suggestions> from_value(const Json&);
template Read<TrackLyrics> from_value(const Json&);
template Read<TracksList> from_value(const Json&);

// The records that are read out of a raw value.
template Read<Artist> from_value(const Json&);
// TrackShort keeps its chart raw, so a Chart is read by a call of its own.
template Read<Chart> from_value(const Json&);
template Read<ChartItem> from_value(const Json&);
// decode_best_result reads a Clip, like a Video or a User, from the raw result of a Best.
template Read<Clip> from_value(const Json&);
template Read<GeneratedPlaylist> from_value(const Json&);
template Read<MixLink> from_value(const Json&);
template Read<PlayContext> from_value(const Json&);
template Read<Promotion> from_value(const Json&);
template Read<Track> from_value(const Json&);
template Read<User> from_value(const Json&);
template Read<Video> from_value(const Json&);

}  // namespace service
