// The system media controls: an MPRIS service on the session bus, with a thread of its own.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "base/source.hpp"

namespace desktop {

namespace media {

struct Play {};
struct Pause {};
struct Toggle {};
struct Next {};
struct Previous {};
struct SeekTo {
  std::chrono::milliseconds position{};
};
struct SeekBy {
  bool forward = true;
  std::chrono::milliseconds by{};
};

}  // namespace media

using MediaCommand = std::variant<media::Play, media::Pause, media::Toggle, media::Next,
                                  media::Previous, media::SeekTo, media::SeekBy>;

struct MediaTrack {
  std::string id;
  std::string title;
  std::string artists;
  std::optional<std::string> album;
  std::optional<std::string> cover_url;
  std::chrono::milliseconds duration{};  // 0 when unknown
};

struct NowPlaying {
  std::optional<MediaTrack> track;  // none shows as stopped
  bool playing = false;
  bool advancing = false;  // the position moves on with the clock
  std::chrono::milliseconds position{};
};

// No call waits for the bus. Without one it writes a line to standard error and stays silent.
class MprisService {
public:
  MprisService();
  ~MprisService();

  void publish(NowPlaying now, bool seeked);

  // Commands that come while nobody listens are dropped.
  base::Connection listen(base::Sink<MediaCommand> sink);

private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace desktop
