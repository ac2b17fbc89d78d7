/*
 * Holds the changing side of the service: accounts, OAuth grants, deliveries and encoded files. A
 * request for a file takes the bytes delivered for its track if there are some, and otherwise
 * synthesises, encodes and caches them. Tracks, playlists, deliveries and files leave as copies or
 * shared pointers, while an account stays locked for as long as the caller keeps its view.
 */
#include "stand_in/server/state.hpp"

#include <atomic>

#include <fmt/core.h>

#include "stand_in/catalogue/accounts.hpp"
#include "stand_in/media/encode.hpp"
#include "stand_in/media/music.hpp"

namespace stand_in {

std::string unique_text() {
  // The mixing in Dice maps distinct counts to distinct numbers, so no record of earlier texts is
  // needed.
  static std::atomic<std::uint64_t> count = 0;
  return fmt::format("{:016x}", Dice(++count).next());
}

Tokens Grants::issue(User user) {
  Tokens tokens{"access-" + unique_text(), "refresh-" + unique_text()};
  access_tokens[tokens.access] = user;
  refresh_tokens[tokens.refresh] = user;
  return tokens;
}

void Grants::settle_waiting_codes(DeviceCode::Status status, User user) {
  for (auto& [text, code] : device_codes) {
    if (code.status == DeviceCode::Status::Waiting) code = {code.made_at, status, user};
  }
}

Bytes FileCache::get(const std::string& name, const std::function<std::string()>& make) {
  constexpr std::size_t capacity = 8;
  std::shared_future<Bytes> file;
  {
    const auto files = files_.lock();
    const auto kept = std::ranges::find(*files, name, [](auto& entry) { return entry.first; });
    if (kept != files->end()) {
      file = kept->second;
    } else {
      // Deferred, so the lock covers only the bookkeeping: `make` runs inside the first `get`
      // below, while others wait on the same future.
      file = std::async(std::launch::deferred, [make] { return share(make()); });
      files->emplace_back(name, file);
      // A ninth name pushes out the one added first, however recently that was asked for.
      if (files->size() > capacity) files->pop_front();
    }
  }
  return file.get();
}

State::State(const Options& options)
    : options(options), first_(first_account(options)), second_(second_account()) {}

Locked<Account> State::account(User user) {
  return (user == User::First ? first_ : second_).lock();
}

std::optional<Track> State::track(Id id) const {
  auto track = find_track(id);
  if (track && options.track_length) track->length = *options.track_length;
  return track;
}

std::optional<Playlist> State::playlist(PlaylistKey key, Language language) {
  const auto find_in = [key](const std::vector<Playlist>& playlists) {
    const auto found = std::ranges::find(playlists, key, &Playlist::key);
    return found == playlists.end() ? std::nullopt : std::optional(*found);
  };
  for (const User user : {User::First, User::Second}) {
    // The temporary view unlocks at the end of the initialiser, so the first account is free
    // before the second is locked.
    if (auto found = find_in(account(user)->playlists)) return found;
  }
  return find_in(editorial_playlists(language));
}

std::shared_ptr<const Delivery> State::delivery(Id track) {
  const auto deliveries = deliveries_.lock();
  if (deliveries->contains(track)) return deliveries->at(track);
  const Delivery even{.file_info = Format::FlacMp4, .key_bytes = 32, .direct = true};
  // Without a delivery of its own, track 12 is offered as `even` and track 13 with the defaults.
  return std::make_shared<Delivery>(track % 2 == 0 ? even : Delivery{});
}

void State::deliver(Id track, Delivery delivery) {
  (*deliveries_.lock())[track] = std::make_shared<Delivery>(std::move(delivery));
}

Bytes State::file(const Track& track, Format format, int bitrate_kbps) {
  // The pointer shares ownership of the whole Delivery, so the bytes outlive a later `deliver`.
  if (const auto offer = delivery(track.id); !offer->bytes.empty()) return {offer, &offer->bytes};
  const auto name =
      fmt::format("{} {} {} {}", track.id, track.length.count(), codec_name(format), bitrate_kbps);
  return files_.get(name, [id = track.id, length = track.length, format, bitrate_kbps] {
    return encode(synthesise(id, length), format, bitrate_kbps);
  });
}

}  // namespace stand_in
