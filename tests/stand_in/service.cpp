#include "stand_in/service.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "stand_in/catalogue/verses.hpp"
#include "stand_in/media/music.hpp"
#include "stand_in/routes/router.hpp"
#include "stand_in/server/state.hpp"
#include "stand_in/server/traffic.hpp"

namespace stand_in {
namespace {

template <class T>
T existing(std::optional<T> found) {
  if (!found) throw std::out_of_range("not in the stand-in's catalogue");
  return *std::move(found);
}

}  // namespace

struct Service::Parts {
  explicit Parts(const Options& options) : state(options), traffic(options) {
    *state.files_url.lock() = files.url();
  }
  // Must come before the members are destroyed: a listener's destructor waits for its running
  // handlers, and one held by a fault would otherwise not return.
  ~Parts() { traffic.stop(); }

  // The order of the members matters. The listeners come last, so they start after everything that
  // the handler uses and are gone before it.
  State state;
  Traffic traffic;
  const Listener::Handler handler = [this](const Request& request) {
    return traffic.pass(request, [&] { return route(state, request); });
  };
  Listener api{Origin::Api, handler};
  Listener files{Origin::Files, handler};
};

Service::Service(Options options) : parts_(std::make_unique<Parts>(options)) {}

// Defined here because unique_ptr needs the complete Parts to delete it.
Service::~Service() = default;

std::string Service::api_url() const {
  return parts_->api.url();
}

std::string Service::oauth_url() const {
  return api_url() + "/oauth";
}

std::string Service::site_url() const {
  return files_url() + "/site";
}

std::string Service::files_url() const {
  return parts_->files.url();
}

std::string Service::lrclib_url() const {
  return files_url() + "/lrclib";
}

std::string Service::deployment_json() const {
  // In fmt, doubled braces stand for single ones. The values fill the gaps by position, so a new
  // field needs its argument at the same place below.
  static constexpr char form[] = R"({{
  "api_url": "{}",
  "oauth_url": "{}",
  "site_url": "{}",
  "lrclib_url": "{}",
  "token_domain": "stand-in.invalid",
  "client_id": "{}",
  "client_secret": "{}",
  "file_info_key": "{}",
  "lyrics_key": "{}",
  "download_salt": "{}"
}}
)";
  return fmt::format(form, api_url(), oauth_url(), site_url(), lrclib_url(), client_id,
                     client_secret, file_info_key, lyrics_key, download_salt);
}

std::string Service::token(User user) {
  const auto grants = parts_->state.grants.lock();
  std::string& token = grants->standing_tokens[user];
  // A first call finds a fresh entry, and a call after a revocation finds the old token. Neither
  // is among the access tokens, so both bring a new pair. `issue` leaves `standing_tokens` alone,
  // so the reference stays valid.
  if (!grants->access_tokens.contains(token)) token = grants->issue(user).access;
  return token;
}

Tokens Service::issue_tokens(User user) {
  return parts_->state.grants.lock()->issue(user);
}

void Service::revoke_access_tokens() {
  parts_->state.grants.lock()->access_tokens.clear();
}

void Service::revoke_refresh_tokens() {
  parts_->state.grants.lock()->refresh_tokens.clear();
}

void Service::grant_device_code(User user) {
  parts_->state.grants.lock()->settle_waiting_codes(DeviceCode::Status::Granted, user);
}

void Service::decline_device_code() {
  parts_->state.grants.lock()->settle_waiting_codes(DeviceCode::Status::Declined);
}

std::vector<Request> Service::requests(std::string_view pattern) const {
  return parts_->traffic.requests(pattern);
}

void Service::clear_requests() {
  parts_->traffic.clear_requests();
}

void Service::inject(std::string pattern, Fault fault, std::optional<int> times) {
  parts_->traffic.inject(std::move(pattern), std::move(fault), times);
}

void Service::clear_faults() {
  parts_->traffic.clear_faults();
}

std::size_t Service::held() const {
  return parts_->traffic.held();
}

void Service::release() {
  parts_->traffic.release();
}

void Service::set_delay(Milliseconds delay) {
  parts_->traffic.set_delay(delay);
}

void Service::set_fail_at_random(double share) {
  parts_->traffic.set_fail_at_random(share);
}

Account Service::account(User user) const {
  return *parts_->state.account(user);
}

void Service::change_account(const std::function<void(Account&)>& change, User user) {
  // Locked until the end, so no request sees new tracks under the old revision.
  const auto account = parts_->state.account(user);
  const std::vector<Playlist> before = account->playlists;
  change(*account);
  for (Playlist& playlist : account->playlists) {
    const auto old = std::ranges::find(before, playlist.key, &Playlist::key);
    // Playlists are paired by key, so their order may change. New tracks take revision 4 to 5; a
    // playlist that is new or has the same tracks keeps the revision that `change` left it.
    if (old != before.end() && old->tracks != playlist.tracks) ++playlist.revision;
  }
}

Track Service::track(Id id) const {
  return existing(parts_->state.track(id));
}

Album Service::album(Id id) const {
  return existing(find_album(id));
}

Artist Service::artist(Id id) const {
  return existing(find_artist(id));
}

Playlist Service::playlist(PlaylistKey key) const {
  return existing(parts_->state.playlist(key, Language::English));
}

std::vector<LyricLine> Service::lyrics(Id id) const {
  return lyric_lines(track(id));
}

void Service::deliver(Id track, Delivery delivery) {
  parts_->state.deliver(track, std::move(delivery));
}

Samples Service::samples(Id id) const {
  // State::file encodes this same synthesis at the same length, unless bytes were delivered for
  // the track.
  return synthesise(id, track(id).length);
}

std::string Service::file(Id id, Format format, int bitrate_kbps) const {
  return *parts_->state.file(track(id), format, bitrate_kbps);
}

}  // namespace stand_in
