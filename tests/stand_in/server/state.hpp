// All that a running service knows beyond the catalogue. No two of its locks are held together.
#pragma once

#include <deque>
#include <future>
#include <map>

#include "stand_in/catalogue/catalogue.hpp"
#include "stand_in/service.hpp"
#include "stand_in/tools.hpp"

namespace stand_in {

struct DeviceCode {
  enum class Status { Waiting, Granted, Declined, Expired, Spent };

  std::chrono::steady_clock::time_point made_at;
  Status status = Status::Waiting;
  User user = User::First;
};

// The OAuth server's books.
struct Grants {
  std::map<std::string, User> access_tokens;
  std::map<std::string, User> refresh_tokens;
  std::map<std::string, DeviceCode> device_codes;
  std::map<User, std::string> standing_tokens;  // Those that Service::token gives.

  Tokens issue(User user);
  void settle_waiting_codes(DeviceCode::Status status, User user = User::First);
};

// The last few files that were slow to make. Threads that want the same one wait for the first.
class FileCache {
public:
  Bytes get(const std::string& name, const std::function<std::string()>& make);

private:
  Guarded<std::deque<std::pair<std::string, std::shared_future<Bytes>>>> files_;
};

class State {
public:
  explicit State(const Options& options);

  const Options options;
  // Set before anyone knows where to connect.
  Guarded<std::string> files_url;
  Guarded<Grants> grants;

  Locked<Account> account(User user);
  // With the length that the options give it.
  std::optional<Track> track(Id id) const;
  // Anyone's, private ones included.
  std::optional<Playlist> playlist(PlaylistKey key, Language language);

  std::shared_ptr<const Delivery> delivery(Id track);
  void deliver(Id track, Delivery delivery);
  Bytes file(const Track& track, Format format, int bitrate_kbps);

private:
  Guarded<Account> first_;
  Guarded<Account> second_;
  Guarded<std::map<Id, std::shared_ptr<const Delivery>>> deliveries_;
  FileCache files_;
};

// Digits that are not given out twice.
std::string unique_text();

}  // namespace stand_in
