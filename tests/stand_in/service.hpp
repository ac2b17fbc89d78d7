// A stand-in for the music service on loopback: its API, its OAuth server, its file and cover hosts
// and LRCLIB. It shares no code with the client that it checks.
//
// There are two origins. `api_url()` serves the API, and OAuth below "/oauth". `files_url()` serves
// everything that must never see a token:
//
//   /covers/{name}/{W}x{H}                     covers and icons
//   /mirror-1/{track}/…, /mirror-2/{track}/…   the mirrors that "/get-file-info" names, in order
//   /download-info/{track}/…                   the XML behind a download info
//   /get-mp3/{sign}/{ts}/{track}/…             the signed address made of that XML
//   /direct/{track}/…                          the file behind a direct download info
//   /lyrics/{track}/{LRC or TEXT}              lyrics texts
//   /lrclib/api/get                            LRCLIB
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "stand_in/records.hpp"

namespace stand_in {

// The made-up secrets that the service accepts.
inline constexpr char client_id[] = "00112233445566778899aabbccddeeff";
inline constexpr char client_secret[] = "ffeeddccbbaa99887766554433221100";
inline constexpr char file_info_key[] = "made-up-file-info-key";
inline constexpr char lyrics_key[] = "made-up-lyrics-key";
inline constexpr char download_salt[] = "made-up-download-salt";

struct Options {
  // The first user's library. Any size will do: the catalogue grows to fit.
  std::size_t liked_tracks = 48;
  std::size_t liked_albums = 12;
  std::size_t liked_clips = 5;
  // The length of every track. Without one each has its own, of a few minutes.
  std::optional<Milliseconds> track_length = std::chrono::seconds(3);
  // When a device code confirms itself for the first user. Without a time it waits to be told.
  std::optional<Milliseconds> confirm_after;
  // Passes before every answer.
  Milliseconds delay{0};
  // The share of requests, from 0 to 1, that meet a passing fault chosen at random.
  double fail_at_random = 0;
};

// Faults. An Answer or a Drop takes the place of the request's handling; with the others the
// request has its usual effect.

// This answer, exactly. The body is JSON unless a "content-type" header says otherwise.
struct Answer {
  int status = 200;
  std::string body;
  Pairs headers;
};
// Nothing happens until `release`; then the request is handled as usual.
struct Hold {};
// Half of the body is sent at once, and the rest after `release`.
struct StallBody {};
// The connection closes after half of the promised body.
struct CutBody {};
// The connection closes without an answer. Over a reused connection libcurl then repeats the
// request by itself.
struct Drop {};
// The request has its usual effect, then the connection closes without an answer.
struct LoseAnswer {};

using Fault = std::variant<Answer, Hold, StallBody, CutBody, Drop, LoseAnswer>;

// 200, with `json` inside the "result" envelope.
Answer result(std::string_view json);
// An error body of the API's own shape.
Answer error(int status, std::string_view name = "injected", std::string_view message = "fault");
Answer redirect(std::string location);

// Listens from construction to destruction. Every member may be called from any thread. A `pattern`
// is matched against the whole path on either origin, and its "*" stands for any text.
class Service {
public:
  explicit Service(Options options = {});
  // Closes every connection, held ones included.
  ~Service();

  // Addresses, without a trailing slash.
  std::string api_url() const;
  std::string oauth_url() const;
  std::string site_url() const;
  std::string files_url() const;
  std::string lrclib_url() const;
  // The text of a deployment.json that leads here.
  std::string deployment_json() const;

  // A valid access token: the same one until it is revoked.
  std::string token(User user = User::First);
  // A new valid pair. A refresh token is spent by its use.
  Tokens issue_tokens(User user = User::First);
  void revoke_access_tokens();
  void revoke_refresh_tokens();
  // These settle the device codes that are waiting; a code asked for later waits anew.
  void grant_device_code(User user = User::First);
  void decline_device_code();

  // The requests that have arrived, answered or not, oldest first.
  std::vector<Request> requests(std::string_view pattern = "*") const;
  void clear_requests();

  // Makes the next `times` matching requests meet `fault`, or all of them until `clear_faults`. Of
  // several faults that match, the oldest applies. An outage is `inject("*", error(503))`, a lost
  // network `inject("*", Drop{})`.
  void inject(std::string pattern, Fault fault, std::optional<int> times = std::nullopt);
  // Removes every fault and releases what is held.
  void clear_faults();
  // How many requests wait in a Hold or a StallBody.
  std::size_t held() const;
  // Lets those go on. A fault with times left still holds later ones.
  void release();
  void set_delay(Milliseconds delay);
  void set_fail_at_random(double share);

  Account account(User user = User::First) const;
  // Changes an account as another device would: a playlist whose tracks change gets a new revision.
  // `change` must not call the service.
  void change_account(const std::function<void(Account&)>& change, User user = User::First);

  // The catalogue. An id that it lacks throws std::out_of_range.
  Track track(Id id) const;
  Album album(Id id) const;
  Artist artist(Id id) const;
  Playlist playlist(PlaylistKey key) const;
  // The words of a track that has some, spread over its length.
  std::vector<LyricLine> lyrics(Id track) const;

  // Changes how one track's files are offered.
  void deliver(Id track, Delivery delivery);
  // What a lossless file of the track decodes to.
  Samples samples(Id track) const;
  // The track's file as served, before encryption. The bitrate is of no account to FLAC.
  std::string file(Id track, Format format, int bitrate_kbps = file_info_bitrate_kbps) const;

private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace stand_in
